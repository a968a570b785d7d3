/*
 * Draws the loading screen from state that others keep. Show starts a timer, and each Tick reads
 * the load step from Global and the progress from the LoadManager or the clock, then writes the
 * version, the step's text, the bar and the user's id. Nothing is pushed to the view but the
 * message that switches its object on or off. Hide stops the timer and resets what the next
 * showing must not inherit.
 */
#include "base/clock.h"
#include "base/format/number_text.h"
#include "base/format/positional.h"
#include "base/random.h"
#include "client/core/database_manager.h"
#include "client/core/global.h"
#include "client/core/message.h"
#include "client/core/msg_cmd.h"
#include "client/core/timer_manager.h"
#include "client/core/utils/log.h"
#include "client/platform/sdk/platform_manager.h"
#include "client/platform/sdk/platfrom_base.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/config/config_manager.h"
#include "client/resources/language/language_manager.h"
#include "client/resources/update/check_version_manager.h"
#include "client/resources/views/loading_config.h"
#include "client/ui/manager/view.h"
#include "engine/loop/application.h"
#include "widgets/controls/slider.h"
#include "widgets/sprites/texture_widget.h"
#include "widgets/text/label.h"

namespace tarnwick {

namespace {

constexpr float tickPeriod = 0.1f;
// At 0.1 seconds a tick, a new tip comes about every 10 seconds.
constexpr int ticksPerTip = 100;
// Up to this step the bar adds up the shares from the table. Later steps each run it from empty to
// full.
constexpr int lastWeightedStep = 5;
constexpr int logoHeight = 622;
constexpr int clicksForLog = 15;
constexpr std::string_view loginStages[] = {"Connecting SDK ... ", "Logging in ... ",
                                            "Connecting ... ", "Starting ... "};

// A table that is not there gives an empty list, so the callers have to cope with no rows.
template <class Record>
std::vector<Record> ReadBuiltinTable(const std::string& name) {
    const auto rows =
        ConfigManager::CreatePreInstance(ResourceManager::GetPreConfigText).GetConfig<Record>(name);
    return rows ? *rows : std::vector<Record>();
}

/// No language is loaded yet when the screen first shows.
std::string BuiltinText(const std::string& id) {
    return LanguageManager::Instance().GetPreLanguage(id, LanguageManager::EN);
}

// The LoadManager counts to 100, the bar to 1.
float LoadedFraction() {
    return LoadManager::Instance().GetProgress() / 100;
}

std::string StepText(int step) {
    const std::string text = BuiltinText(fmt::format("loading_content_{}", step));
    // Only the update step's text has places for numbers: the megabytes loaded and the total. A
    // totalSize of 5242880 at half progress fills in 2.5 and 5. The loaded part follows the real
    // download, even while the bar follows the time.
    if (step != Global::loadStepUpdating) return text;
    const double megabytes = CheckVersionManager::Instance().totalSize / 1024.0 / 1024;
    return FormatPositional(
        text, {FormatNumber(LoadedFraction() * megabytes, "F2"), FormatNumber(megabytes, "F2")});
}

/// Empty unless the SDK object path is in use, and without an id until the SDK has logged in.
std::string UserText() {
    const Global& global = Global::Instance();
    if (!global.isUseSdk) return "";
    // Stages count from 1: a loginStat of 2 gives "Logging in ... " before the id. A value outside
    // 1 to 4 leaves the stage out, which also keeps the index in range.
    const bool hasStage = global.loginStat >= 1 && global.loginStat <= std::ssize(loginStages);
    const Ref<PlatfromBase>& platform = PlatformManager::platfrom();
    return fmt::format("{}UID:{}", hasStage ? loginStages[global.loginStat - 1] : "",
                       platform ? platform->account.userid : "");
}

/// Covers the start, a reload and a change of scene. Its bar runs once across all steps of the
/// start. Shown with true and a number of seconds, it fills in that time whatever is loading.
class LoadingView final : public View, private IMessage {
    void Start() override {
        progress = Require<Slider>("Bottom/Progress");
        progressLab = Require<Label>("Bottom/Progress/Background/ProgressLab");
        playerIdLab = Require<Label>("Bottom/PlayerId");
        versionLab = Require<Label>("Bottom/version");
        tipsLab = Require<Label>("Bottom/tips");
        logo = Require<Widget>("Center/Logo");
        background = Require<TextureWidget>("Center/Bg");
        ageFlagAnim = Require("Center/FlagAnimation");
        ageIconAnim = Require("Center/AgeIconAnim");

        tipsLab->Owner().SetActive(false);
        OnClick("Center/Logo", [this] { CountLogoClick(); });
        SetBackgroundUITextureFit(*background);
        tipsConfig = ReadBuiltinTable<LoadingTipsConfig>("Text/loading_tips");
        contentsConfig = ReadBuiltinTable<LoadingContentConfig>("Text/loading_content");
        // Has to follow the reading of the tables, as it draws from tipsConfig.
        DrawTip();
    }

    void Adaptive() override {
        const Global& global = Global::Instance();
        // The logo shrinks with a screen lower than the design but never grows: 80 units too few
        // give 622 - 80 = 542, and a taller screen leaves 622.
        logo->SetHeight(logoHeight + std::min(global.deviceRealyHeight - global.designHeight, 0));
    }

    void Show(const Args& data) override {
        untimedTicks = 0;
        // The timed mode needs exactly two values, true and a number. The types are tested before
        // the values are read, and anything else makes the bar follow the loading.
        isPlayAnim = data.size() == 2 && data[0].IsBool() && data[1].IsNumber() && data[0].AsBool();
        animStartTime = Clock::Instance().RealTime();
        animLastTime = isPlayAnim ? data[1].AsFloat() : 0;

        logo->SetEnabled(false); // Unseen, it still takes clicks.
        ageIconAnim->SetActive(false);
        ageFlagAnim->SetActive(false);
        background->Owner().SetActive(true);
        versionLab->Owner().SetActive(true);
        Message::Instance().Add(MsgCMD::SetLoadingViewObjectEnable, *this);
        // Runs until Hide removes it by the same id.
        TimerManager::Instance().Add(timeId, WhileAlive([this](int) { Tick(); }), tickPeriod,
                                     TimerManager::forever, true);
    }

    void Hide() override {
        TimerManager::Instance().Remove(timeId);
        // Tick does not write a value of 0, so without this the next showing would begin with the
        // old bar.
        progress->SetValue(0);
        clickNum = 0;
        ageFlagAnim->SetActive(true);
        LoadManager::Instance().ResumeLoad();
        PlayerDatabase::CheckSceneMusic();
        Message::Instance().Remove(MsgCMD::SetLoadingViewObjectEnable, *this);
    }

    void RecvMsg(int, const Args& data) override { gameObject->SetActive(ArgAt(data, 0).AsBool()); }

    void Tick() {
        // The version is read from the package only after the first show.
        versionLab->SetText(Application::Instance().version);

        const int step = Global::Instance().loadStep;
        // Once the start is over only the version is kept up to date; bar, text and tips stay as
        // they are.
        if (step == Global::loadStepOver) return;
        const float fraction = isPlayAnim ? TimedFraction() : LoadedFraction();
        // Only untimed ticks are counted, so a timed showing keeps its tip.
        if (!isPlayAnim && ++untimedTicks % ticksPerTip == 0) DrawTip();
        progressLab->SetText(StepText(step));
        // Before the first step the text is drawn, but neither the bar nor the user's id.
        if (step <= 0) return;

        // A value of 0 leaves the bar where it is. It also comes out when the table of steps is
        // empty.
        if (const float value = BarValue(step, fraction); value > 0) progress->SetValue(value);
        playerIdLab->SetText(UserText());
    }

    float TimedFraction() const {
        const double elapsed = Clock::Instance().RealTime() - animStartTime;
        // The comparison also guards the division: with a length of 0 the fraction is 1 at once.
        // After 1.5 of 6 seconds it is 0.25, and past the end it stays at 1.
        const float fraction = elapsed < animLastTime ? elapsed / animLastTime : 1;
        GameUtils::LogWarning(fmt::format("Time progress: {}", fraction));
        return fraction;
    }

    // Adds the full shares of the steps before this one and the loaded part of its own. With
    // shares of 20 and 30, step 2 at half progress gives 20 + 15 = 35 percent, so 0.35. Steps
    // without a row add nothing.
    float BarValue(int step, float fraction) const {
        if (step > lastWeightedStep) return fraction;
        float percent = 0;
        for (int row = 0; row < step && row < std::ssize(contentsConfig); ++row) {
            percent += contentsConfig[row].loading_value * (row == step - 1 ? fraction : 1);
        }
        return percent / 100;
    }

    /// The last of several rows is never drawn.
    void DrawTip() {
        if (tipsConfig.empty()) return;
        // With five rows the upper bound is 3. A single row would give -1, which is raised to 0 so
        // that the index stays valid.
        const int row = Random::Instance().Integer(0, std::max<int>(std::ssize(tipsConfig) - 2, 0));
        tipsLab->SetText(BuiltinText(tipsConfig[row].key));
    }

    void CountLogoClick() {
        // The 15 clicks must fall within one showing, as Hide sets the count back to 0.
        if (++clickNum < clicksForLog) return;
        clickNum = 0;
        Global::Instance().ShowLog();
    }

    Ref<Slider> progress;
    Ref<Label> progressLab;
    Ref<Label> playerIdLab;
    Ref<Label> versionLab;
    Ref<Label> tipsLab;
    Ref<Widget> logo;
    Ref<Widget> background;
    Ref<SceneObject> ageFlagAnim;
    Ref<SceneObject> ageIconAnim;
    std::vector<LoadingTipsConfig> tipsConfig;
    std::vector<LoadingContentConfig> contentsConfig;

    int timeId = -1;
    int untimedTicks = 0;
    int clickNum = 0;
    bool isPlayAnim = false; ///< The bar follows the time.
    double animStartTime = 0;
    float animLastTime = 0;
};

const UIAttribute<LoadingView> attribute(UILayer::Default);

} // namespace

} // namespace tarnwick
