#pragma once
// The body of the service readers' fuzz target, shared with the test that
// replays its committed seeds in every build.
//
// Input: one byte choosing the reader, then its bytes: 0 the service save,
// 1 the game slot, 2 one queued request's record, 3 the batch record, 4 the
// login reply, 5 app-list data. Each must read or fail with one of the
// framework's exceptions, never read past its input, never allocate what
// the input only announces.

#include <cstddef>
#include <cstdint>

#include "framework/core/Exception.h"
#include "framework/net/ServiceStream.h"
#include "framework/net/ServiceText.h"
#include "game/online/TovelService.h"

namespace fuzz {

class FuzzService final : public game::online::TovelService {
  public:
    void Save() override {}
    void SaveAll() override {}
};

inline void RunServiceReaders(const uint8_t* data, size_t size) {
    if (size == 0)
        return;
    const uint8_t which = data[0] % 6;
    const core::ByteArray bytes = core::ByteArray::CopyOf(data + 1, int32_t(size - 1));
    using tovel::vanta::net::TovelBase;
    try {
        switch (which) {
            case 0: {
                FuzzService s;
                s.Load(bytes);
                break;
            }
            case 1: {
                FuzzService s;
                s.LoadGame(bytes);
                break;
            }
            case 2: {
                tovel::vanta::net::ServiceReader r(bytes);
                TovelBase::ConnectTask::Deserialize(r);
                break;
            }
            case 3:
                TovelBase::ReadBatchRecord(bytes);
                break;
            case 4:
                TovelBase::ReadLoginReply(tovel::vanta::net::SplitReplyLines(bytes));
                break;
            default: {
                int32_t date = 0;
                TovelBase::LoadAppList(bytes, date);
                break;
            }
        }
    } catch (const core::Exception&) {
    }
}

}  // namespace fuzz
