// A desktop with no screen and a simulated clock.
//
// The program lives inside its modal loops, so it gets a thread of its own. It and the test take
// strict turns: every call below returns once the program has nothing more to do.

#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/system/desktop.h"

class ScreenlessDesktop;

struct ScreenlessView final : platform::View {
    ScreenlessView(ScreenlessDesktop& desktop, platform::Layout layout,
                   platform::Desktop::Listener listener);
    ~ScreenlessView() override;

    void Show(bool /*over_others*/) override;
    void CentreOnScreen() override { centred = true; }
    void SetTaskIcon(const platform::Image& image) override { task_icon = image; }
    void SetCaptionIcon(const platform::Image& image) override { caption_icon = image; }
    std::u16string Text(int field) const override;
    void SetText(int field, const std::u16string& text) override;
    int Focused() const override { return focused; }
    void Focus(int id, bool /*select_text*/) override { focused = id; }

    ScreenlessDesktop& desktop;
    platform::Layout layout;
    platform::Desktop::Listener listener;
    platform::Image task_icon{};
    platform::Image caption_icon{};
    int focused = platform::Control::kNoId;
    bool centred = false;
};

class ScreenlessDesktop final : public platform::Desktop {
public:
    // For the test.
    void Start(std::function<void()> program);
    void Send(ScreenlessView& view, std::vector<platform::Input> inputs);
    void Pass(std::chrono::nanoseconds time);
    void Stall(std::chrono::nanoseconds time);  // time passes while the program cannot run
    bool Running() const { return thread_.joinable(); }

    std::vector<ScreenlessView*> windows;  // the newest last
    bool refuse_windows = false;

    // For the program. A dialog unit is one pixel.
    std::unique_ptr<platform::View> Create(const platform::Layout& layout,
                                           Listener listener) override;
    platform::DialogUnits Units() const override { return {{4, 8}}; }
    platform::Size Measure(const std::u16string& /*text*/) const override { return {100, 8}; }
    platform::Time Now() const override { return now_; }
    void Wait(std::optional<platform::Time> until) override;

private:
    enum class Turn { Test, Program };

    void Give(Turn turn);
    void Await(Turn turn);
    void LetProgramRun();

    platform::Time now_;
    platform::Time pause_at_;
    std::function<void()> pending_input_;

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable turn_changed_;
    Turn turn_ = Turn::Test;
    bool ended_ = false;
};
