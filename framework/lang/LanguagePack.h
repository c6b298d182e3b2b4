#pragma once
// The records of language-pack templates and packs, and the conversion index
// that puts a pack's texts into resource text files.
//
// A template fixes, per record number, where its source text stands in a
// resource file (line and first segment, possibly several places) and how
// many segments it covers; a pack gives the texts. Records of a loaded pack
// are never changed after the load made them current, so readers on the
// resource threads share them without a lock.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/lang/Language.h"

namespace tovel::vanta::util {

class Language::Position {
  public:
    Position(int32_t line, int32_t segment) : Line(line), Segment(segment) {}
    int32_t Line = 0;
    int32_t Segment = 0;
};

class Language::LangPackRecord : public core::Object {
  public:
    LangPackRecord(int32_t id, const core::String& file, const core::String& text);
    void AddPosition(int32_t line, int32_t segment) { Positions.emplace_back(line, segment); }

    int32_t Id = 0;
    core::String File;
    std::vector<Position> Positions;
    std::vector<core::String> From;
    // Shared: a reference formula makes two records hold one list.
    std::shared_ptr<std::vector<core::String>> To;
    bool RefOther = false;
    // The record this one was rewritten to refer to (owned by the table).
    LangPackRecord* RefRecord = nullptr;
};

class Language::RecordPosition {
  public:
    RecordPosition(int32_t line, int32_t segment, core::Ref<LangPackRecord> record)
        : Line(line), Segment(segment), Record(std::move(record)) {}
    int32_t Line = 0;
    int32_t Segment = 0;
    core::Ref<LangPackRecord> Record;
};

class Language::LangPackFormat {
  public:
    LangPackFormat(const core::String& file, char16_t lineCode, char16_t segCode)
        : File(file), LineCode(lineCode), SegCode(segCode) {}
    core::String File;
    char16_t LineCode = u'\n';
    char16_t SegCode = u'\t';
};

class Language::LanguagePackInfo : public core::Object {
  public:
    core::String Author, Code, Title, Appli, Version, Scale;
};

// A record text split into a name and its numeric suffix.
class Language::NameElement : public core::Object {
  public:
    NameElement(const core::String& id, const core::String& src);
    // False exactly for "+", "-", the digits and the Roman numerals I to X.
    static bool IsLocalize(char16_t c);
    core::String ToString() const override { return Text + Footer; }

    core::String Id;
    core::String Text;
    core::String Footer;
};

namespace lang {

// The conversion index of one resource file: the lines that hold record
// positions, in line order, each with its positions by segment. Sparse, so
// a template naming a far line costs no more than a near one.
struct IndexLine {
    int32_t line = 0;
    std::vector<Language::RecordPosition> positions;
};
using FileIndex = std::vector<IndexLine>;
using ConversionIndex = std::unordered_map<core::String, FileIndex>;

ConversionIndex BuildConversionIndex(const Language::TemplateMap& map);

// The base name of a resource entry in lower case: no folders, no extension.
core::String EntryKey(const core::String& file);

// The conversion with the given pack parts; data itself when nothing applies.
core::ByteArray Convert(const Language::LangPackRecords* records, const ConversionIndex* index,
                        const Language::FormatMap* formats, const core::String& file,
                        const core::ByteArray& data);

// Text without its carriage returns.
core::String WithoutCr(const core::String& text);

// The four fields of each template line, split at its first three commas:
// the callback receives number (trimmed), file (lower case), positions
// (trimmed) and source text.
void ForEachTemplateLine(
    const core::String& text,
    const std::function<void(std::u16string_view number, const core::String& file,
                             std::u16string_view positions, const core::String& source)>& f);

}  // namespace lang
}  // namespace tovel::vanta::util
