#pragma once
// The contests' rules over a started game with the shop screen's recorder:
// AppData::Random answers from a queue and logs each bound (ScriptRandom),
// the people of the shop exist for the prizes that bring one, and a small
// translation table of the project's own stands for a language other than
// Japanese.

#include <string>
#include <utility>
#include <vector>

#include "framework/lang/Language.h"
#include "game/contest/Concours.h"
#include "game/persons/Roster.h"
#include "game/sweets/Sweets.h"
#include "tests/game/screen/ScreenFixture.h"

namespace sweetshop::test {

using game::contest::Concours;
using game::sweets::Sweets;

class ContestTest : public ScreenTest {
  protected:
    ContestTest() {
        game::persons::CreateAllCharaData();
        game::persons::CreateAllClerkData();
    }
    ~ContestTest() override { SetEnglish(false); }

    // English, with the test language's captions: a ticket caption keeps its
    // number in the text, as a translator writes it.
    static void TestLanguage() {
        SetEnglish(true);
        const std::pair<const char16_t*, const char16_t*> rows[] = {
            {u"ﾌﾟﾚﾐｱﾁｹｯﾄ 2枚", u"2 premium tickets"},
            {u"ﾌﾟﾚﾐｱﾁｹｯﾄ 3枚", u"3 premium tickets"},
            {u"<co=F78a00>優勝賞品</co>で<br><co=1467c6>ﾌﾟﾚﾐｱﾁｹｯﾄを<0>枚</co>獲得！",
             u"<co=F78a00>Prize</co>:<br><co=1467c6><0> premium tickets</co>!"},
            {u"少ない枚数", u"A few medals"},
        };
        tovel::vanta::util::Language::Rows table(int32_t(std::size(rows)));
        for (int32_t i = 0; i < table.size(); ++i) {
            tovel::vanta::util::Language::Row row(2);
            row[0] = core::String(std::u16string_view(rows[i].first));
            row[1] = core::String(std::u16string_view(rows[i].second));
            table[i] = row;
        }
        tovel::vanta::util::Language::SetTextTable(table);
    }

    static std::string Utf8(const core::String& s) { return s.ToUtf8(); }
};

}  // namespace sweetshop::test
