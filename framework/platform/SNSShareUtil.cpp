#include "framework/platform/SNSShareUtil.h"

#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/HostContext.h"
#include "framework/core/JThread.h"
#include "framework/core/Log.h"
#include "host/api/Host.h"

namespace tovel::vanta::native {

using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::ui::IApplication;

void SNSShareUtil::ShareScreenshot(const String&, const String&, OnCaptureCompleted method) {
    if (Config::PRINT)
        tovel::vanta::util::Log::Info(String(u"ストレージにアクセス出来ないのでこの機能は廃止中"),
                                      nullptr);
    auto thread = core::New<java::lang::JThread>([method = std::move(method)] {
        if (host::Host* host = core::HostContext::Get())
            host->GetClock().SleepMillis(2000);
        else
            java::lang::JThread::Sleep(2000);
        if (!method)
            return;
        if (IApplication* app = IApplication::GetCurrentApp())
            app->RunOnUiThread(IApplication::Procedure(method), true);
        else
            method();
    });
    thread->Start();
}

}  // namespace tovel::vanta::native
