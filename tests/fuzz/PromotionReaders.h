#pragma once
// The body of the promotion readers' fuzz target, shared with the test that
// replays its committed seeds in every build.
//
// Input: one selector byte, then the data. 0: a list file as the server
// sends it (the packed stream); 1: a list's text, packed here first, so that
// the list parser itself is explored; 2: the page-view queue as stored; 3:
// the notification values as stored. Every reader answers or raises one of
// the framework's exceptions; a queue that reads whole writes back the same
// entries, and no value is empty. A crash or a foreign exception is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/String.h"
#include "framework/resource/Compressor.h"
#include "framework/ui/AnalyticsTracker.h"
#include "framework/ui/LineupManager.h"
#include "framework/ui/NotifyManager.h"

namespace fuzz {

inline void RunPromotionReader(const uint8_t* data, size_t size) {
    if (size == 0)
        return;
    const uint8_t kind = data[0] % 4;
    const core::ByteArray bytes = core::ByteArray::CopyOf(data + 1, int32_t(size - 1));
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    using tovel::vanta::analytics::AnalyticsTracker;
    using tovel::vanta::lineup::LineupManager;
    if (kind <= 1) {
        std::vector<tovel::vanta::net::GameAppli> apps(3);
        for (int i = 0; i < 3; ++i)
            apps[size_t(i)].Pid = i + 1;
        const core::ByteArray packed =
            kind == 0 ? bytes : tovel::vanta::util::Compressor::Compress(bytes);
        try {
            const auto list = LineupManager::ParseLineupList(
                packed, core::String(u"market://details?id=<0>"), 1, 7, apps);
            for (const auto& e : list)
                if (e->GetRatio(7, apps) <= 0)
                    std::abort();
        } catch (const core::Exception&) {
        }
        return;
    }
    const core::String stored = core::String::FromUtf8(text);
    if (kind == 2) {
        std::vector<AnalyticsTracker::AnalyticsData> queue;
        if (!AnalyticsTracker::Parse(stored, queue))
            return;
        std::vector<AnalyticsTracker::AnalyticsData> back;
        if (!AnalyticsTracker::Parse(AnalyticsTracker::Format(queue), back) ||
            back.size() != queue.size())
            std::abort();
        for (size_t i = 0; i < queue.size(); ++i)
            if (back[i].Url != queue[i].Url || back[i].Retry != queue[i].Retry ||
                back[i].Date != queue[i].Date)
                std::abort();
        return;
    }
    for (const core::String& v : tovel::vanta::notification::NotifyManager::ParseValues(stored))
        if (v.Length() == 0)
            std::abort();
}

}  // namespace fuzz
