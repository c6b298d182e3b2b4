/*
 * Names each link field one by one in a single core::LinkList, and turns two start-up checks into
 * printed lines and a yes or no. Links() fills the list through AddFramework and AddGame;
 * CheckLinks asks it for the unset names and ReportLinks prints them. The window kinds take a
 * second path that does not touch the list: CheckKinds holds the registry against the plan and
 * ReportKinds prints what differs. Both checks see things as they stand at the call, so they
 * belong after the start-up's installs.
 */
#include "game/main/LinkList.h"

#include <algorithm>
#include <type_traits>

#include "framework/app/AppHookDefaults.h"
#include "framework/app/AppHooks.h"
#include "framework/app/FormHooks.h"
#include "framework/core/Hooks.h"
#include "framework/forms/LibraryPictures.h"
#include "framework/forms/SplashForms.h"
#include "framework/input/SurfaceManager.h"
#include "framework/lang/Language.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/render/Font.h"
#include "framework/render/Image.h"
#include "framework/render/RenderHooks.h"
#include "framework/text/Balloon.h"
#include "framework/text/TextDrawing.h"
#include "framework/text/TextLayout.h"
#include "game/save/SaveHooks.h"
#include "game/windows/KindPlan.h"
#include "game/windows/KindRegistry.h"

namespace game::main {

namespace {

// One line per link, so that a link deleted later is one line deleted.
#define LINK(field) t.Add(#field, &std::remove_reference_t<decltype(t)>::Type::field)
#define GROUP_LINK(group, field) \
    t.Add(                       \
        #group "." #field, [](const auto& table) -> const auto& { return table.group.field; })

// Each table has a block of its own because LINK names the variable t: the block decides which
// table a line belongs to, and the next block can reuse the name. A field added to one of these
// structs also needs a LINK line in its block, since nothing here finds fields by itself; without
// the line it is not registered, and the check has no name to report.
void AddFramework(core::LinkList& list) {
    {
        // The list is built once and kept, so it is handed functions rather than a table: the
        // first fetches the table when called, and later installs are seen. Neither lambda states
        // a return type, so each returns by value, and a change made to the result would not reach
        // the live table. The second makes the defaults.
        auto& t = list.AddTable<core::Hooks>(
            "Hooks", [] { return core::Hooks::Get(); }, [] { return core::DefaultHooks(); });
        // Becomes t.Add("runOnUiThread", &core::Hooks::runOnUiThread), so the reported name is the
        // field's own spelling, here "Hooks.runOnUiThread". Renaming the field without this line
        // stops the build.
        LINK(runOnUiThread);
        LINK(getProperty);
        LINK(resolutionScaleRatio);
        LINK(isRootApplication);
        LINK(translateText);
        LINK(translateStamp);
        LINK(japanese);
        LINK(japanesePackage);
        LINK(actionReplayMode);
        LINK(getPrefString);
        LINK(setPrefString);
        LINK(debugLog);
        LINK(screenWidth);
        LINK(screenHeight);
        LINK(isFullscreen);
        LINK(entryAssembly);
        LINK(pluginSetClockTime);
        LINK(pluginGetClockTime);
        LINK(pluginReleaseNumber);
        LINK(pluginIsOwner);
        LINK(pluginSerialNumberForUser);
        LINK(pluginPreferences);
        LINK(connectTime);
        LINK(engineVersion);
        LINK(encodeToPng);
        LINK(loadImage);
        LINK(decodeImage);
        LINK(loadDecodedImage);
        LINK(captureScreenshot);
        LINK(newResourceManager);
        LINK(readRecord);
        LINK(userAppDataFolder);
        LINK(storageRead);
        LINK(jarExist);
        LINK(jarGetData);
        LINK(jarGetInputStream);
        LINK(readTranslate);
        LINK(writeTranslate);
        LINK(deviceModel);
        LINK(commonControlToId);
        LINK(commonControlFromId);
        LINK(textTableRegist);
        LINK(textTableGet);
    }
    {
        auto& t = list.AddTable<tovel::vanta::ui::AppHooks>(
            "AppHooks", [] { return tovel::vanta::ui::AppHooks::Get(); },
            [] { return tovel::vanta::ui::DefaultAppHooks(); });
        LINK(formManager);
        LINK(server);
        LINK(plugin);
        LINK(canvasCheckTouchCancel);
        LINK(canvasInputUpdate);
        LINK(canvasLastOpenBrowserFrame);
        LINK(openBrowser);
        LINK(clearKeyBuffer);
        LINK(canvasCheckKeyPulse);
        LINK(adjustSurfaceLayout);
        LINK(isFepPanelCurrent);
        LINK(initGuiGroup);
        LINK(endGuiGroup);
        LINK(isOffscreenRendering);
        LINK(resetAsyncImageBudget);
        LINK(sebThisFrameRenderAnimation);
        LINK(sebResetThisFrameRender);
        LINK(soundUpdateJingle);
        LINK(soundSuspend);
        LINK(soundResume);
        LINK(closeJarCache);
        LINK(languageGet);
        LINK(languageInit);
        LINK(getTranslateEnable);
        LINK(setTranslateEnable);
        LINK(profilerFrameUpdate);
        LINK(profilerBeginSample);
        LINK(profilerEndSample);
        LINK(notifyDoNotify);
        LINK(notifyDoCancel);
        LINK(analyticsSetup);
        LINK(analyticsDispatchPageView);
        LINK(accountIsOpendLoginPage);
        LINK(accountResume);
        LINK(actionReplayInit);
        LINK(multiplePackageStaticFields);
        LINK(loadResourceSet);
        LINK(loadFrameworkResources);
        LINK(frameworkResource);
        LINK(getHttpsUrl);
        LINK(dialogFormStart);
        LINK(dialogFormIsEnd);
        LINK(dialogFormResult);
    }
    {
        // Only a name is passed, unlike the two-function form above, so the live table and its
        // defaults have to be reached through the type itself. A type without that support needs
        // AddTable and its two functions.
        auto& t = list.AddResettable<tovel::vanta::native::PluginHooks>("PluginHooks");
        LINK(saveNewLanguage);
        // RenderHooks and Font::Services register a languageCode too. They are separate entries,
        // so installing one leaves the others as they were; the table name in front tells them
        // apart in a report.
        LINK(languageCode);
        LINK(adHeight);
        LINK(makeImage);
        LINK(startLanguageForm);
        LINK(takeLanguageFormResults);
        LINK(serverConnect);
    }
    {
        auto& t = list.AddResettable<tovel::vanta::ui::RenderHooks>("RenderHooks");
        LINK(drawOutlined);
        LINK(drawText);
        LINK(setPictographVisible);
        LINK(drawTouchEffect);
        LINK(drawLoadingSprite);
        LINK(languageCode);
    }
    {
        auto& t = list.AddResettable<tovel::vanta::form::SplashServices>("SplashServices");
        LINK(trophySetData);
        LINK(trophyInitialise);
        LINK(isEndArcadeSplash);
        LINK(iCloudCheckUpdateSync);
    }
    {
        auto& t = list.AddResettable<tovel::vanta::form::LibraryPictures>("LibraryPictures");
        LINK(animation);
        LINK(image);
        LINK(drawConnecting);
    }
    {
        // The table's name is a string written by hand, not taken from the type. If the type is
        // renamed, this has to be changed with it or reports keep the old name.
        auto& t = list.AddPlain<tovel::vanta::ui::Image::TaskHooks>("Image::TaskHooks");
        LINK(copyBalloon);
        LINK(surfaceScaleRatio);
        LINK(scaleComponent);
        LINK(releaseComponent);
        LINK(replayTouch);
        LINK(drawBalloon);
    }
    {
        auto& t = list.AddPlain<tovel::vanta::ui::Image::AtlasHooks>("Image::AtlasHooks");
        LINK(enabled);
        LINK(imageToAtlas);
        LINK(atlasToImage);
        LINK(removeAtlas);
    }
    {
        // The defaults are a value-initialised Services, so a field starts as its own declaration
        // says. Hooks and AppHooks differ: theirs come from a function that makes the table.
        auto& t = list.AddTable<tovel::vanta::ui::Font::Services>(
            "Font::Services", [] { return tovel::vanta::ui::Font::GetServices(); },
            [] { return tovel::vanta::ui::Font::Services{}; });
        LINK(engine);
        LINK(languageCode);
        LINK(markupWidth);
        LINK(formatSize);
        LINK(clearLayoutCache);
        LINK(scaleRatio);
        LINK(fontTextureWidth);
    }
    {
        auto& t = list.AddTable<tovel::vanta::util::Language::Services>(
            "Language::Services", [] { return tovel::vanta::util::Language::GetServices(); },
            [] { return tovel::vanta::util::Language::Services{}; });
        LINK(clearLayoutCache);
        LINK(frameCount);
        LINK(builtInLanguagePack);
        LINK(packageName);
        LINK(setFontScale);
        LINK(setFontOffset);
        LINK(fontScale);
        LINK(newFontMeasure);
        LINK(readResource);
        LINK(locale);
        LINK(showDialog);
        LINK(trackPageView);
        LINK(dispatchPageView);
        LINK(drawNewText);
        LINK(builtInPackArchive);
    }
    {
        auto& t = list.AddTable<tovel::vanta::ui::TextLayout::Services>(
            "TextLayout::Services", [] { return tovel::vanta::ui::TextLayout::GetServices(); },
            [] { return tovel::vanta::ui::TextLayout::Services{}; });
        LINK(japaneseStyleLayout);
        LINK(translateConsoleText);
        LINK(unicodeToChanakya);
        LINK(chanakyaEnable);
        LINK(frameCount);
        LINK(nowMillis);
        LINK(drawButtons);
    }
    {
        auto& t = list.AddTable<tovel::vanta::ui::TextDrawing::Services>(
            "TextDrawing::Services", [] { return tovel::vanta::ui::TextDrawing::GetServices(); },
            [] { return tovel::vanta::ui::TextDrawing::Services{}; });
        LINK(makeFontTexture);
        LINK(makeFontTextureBold);
        LINK(frameCount);
    }
    {
        auto& t = list.AddTable<tovel::vanta::ui::Balloon::Services>(
            "Balloon::Services", [] { return tovel::vanta::ui::Balloon::GetServices(); },
            [] { return tovel::vanta::ui::Balloon::Services{}; });
        LINK(defaultSeb);
        LINK(weakDrawDevice);
    }
    {
        auto& t = list.AddTable<tovel::vanta::ui::SurfaceManagerBase::Art>(
            "SurfaceManagerBase::Art",
            [] { return tovel::vanta::ui::SurfaceManagerBase::Pictures(); },
            [] { return tovel::vanta::ui::SurfaceManagerBase::Art{}; });
        LINK(safeAreaBackground);
        LINK(phoneOutline);
    }
    // Registered as a whole, with no LINK lines. The name therefore carries its own dot, which
    // keeps a report line in the same "Table.field" shape.
    list.AddObject<tovel::vanta::form::FormHooks>("FormHooks.object");
}

// Tables that belong to the game go here, with the same block and t convention. A further function
// that uses LINK must stand above the #undef lines below.
void AddGame(core::LinkList& list) {
    {
        auto& t = list.AddResettable<save::SaveHooks>("SaveHooks");
        LINK(resetWindowState);
    }
}

#undef GROUP_LINK
#undef LINK

}  // namespace

const core::LinkList& Links() {
    // A local static is initialised once, on the first call, even when threads race to it. The
    // lambda lets the list be filled while it is still mutable and then kept const; the reference
    // handed out stays good until the program's static objects are destroyed.
    static const core::LinkList list = [] {
        core::LinkList l;
        AddFramework(l);
        AddGame(l);
        return l;
    }();
    return list;
}

// The result is a snapshot: a link installed afterwards stays in it until this is called again.
// Nothing is printed or stopped here.
LinkCheck CheckLinks() {
    return LinkCheck{Links().Unset()};
}

// Works from the snapshot given and does not look at the tables again. Two unset names give two
// lines and false; an empty list prints nothing and gives true. The stream must be open, and it is
// neither flushed nor closed here.
bool ReportLinks(const LinkCheck& check, std::FILE* to) {
    for (const std::string& name : check.unset)
        std::fprintf(to, "sweetshop: unset link: %s\n", name.c_str());
    return check.unset.empty();
}

// Independent of Links(): a true from ReportLinks says nothing about the kinds, so a start-up has
// to ask both.
std::vector<std::string> CheckKinds() {
    return windows::CheckKindPlan(windows::KindRegistry::Get());
}

// Adds just the "sweetshop: " prefix, so the rest of the line, kind number and name included, must
// already be in the text from CheckKinds. True means no problems, as with ReportLinks.
bool ReportKinds(const std::vector<std::string>& problems, std::FILE* to) {
    for (const std::string& line : problems)
        std::fprintf(to, "sweetshop: %s\n", line.c_str());
    return problems.empty();
}

}  // namespace game::main
