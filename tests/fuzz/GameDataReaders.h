#pragma once
// The body of the game-data readers' fuzz target, shared with the test that
// replays its committed seeds in every build.
//
// Input: one byte choosing the reader, then its bytes: 0 a game-data reply
// block matched against three asked records, 1 a search block of the fields
// "friendid,number,s0,d1", 2 a ranking block of the same fields, 3 a stored
// binary value, 4 a stored text value, 5 a record's stream form. Each must
// read or fail with one of the framework's exceptions, never read past its
// input, never allocate what the input only announces.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/Exception.h"
#include "framework/net/GameDataRecord.h"
#include "framework/net/TovelBase.h"

namespace fuzz {

inline void RunGameDataReaders(const uint8_t* data, size_t size) {
    if (size == 0)
        return;
    using core::String;
    using tovel::vanta::net::GameDataRecord;
    using tovel::vanta::net::TovelBase;
    const uint8_t which = data[0] % 6;
    const core::ByteArray bytes = core::ByteArray::CopyOf(data + 1, int32_t(size - 1));
    const std::vector<String> fields = {String(u"friendid"), String(u"number"), String(u"s0"),
                                        String(u"d1")};
    try {
        switch (which) {
            case 0: {
                tovel::vanta::net::GameDataRecords asked;
                for (int32_t i = 0; i < 3; ++i)
                    asked.push_back(core::New<GameDataRecord>(
                        100 + i, i, String(u"s0,d1,v0,t_user.name"), true));
                TovelBase::ReadGameDataBlock(bytes, asked);
                break;
            }
            case 1:
                TovelBase::ReadSearchBlock(bytes, fields);
                break;
            case 2:
                TovelBase::ReadRankingBlock(bytes, fields);
                break;
            case 3:
                GameDataRecord::FromDBValue(String(u"t_gamedata"), String(u"d1"), bytes);
                break;
            case 4:
                GameDataRecord::FromDBValue(String(u"t_gamedata"), String(u"s0"), bytes);
                break;
            default: {
                GameDataRecord r;
                java::io::ByteArrayInputStream in(bytes);
                r.Deserialize(in);
                break;
            }
        }
    } catch (const core::Exception&) {
    }
}

}  // namespace fuzz
