/*
 * Runs the program on a thread of its own against a simulated clock, passing a single turn back
 * and forth under a mutex. Send leaves an input and Pass a later pause time, then each gives the
 * program the turn; its Wait uses them up and hands the turn back once nothing is due.
 */
#include "tests/screenless_desktop.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

using namespace platform;

namespace {

auto& TextOf(auto& layout, int id) {
    for (auto& control : layout.controls) {
        if (control.id == id)
            return control.text;
    }
    throw std::out_of_range("no such control");
}

}  // namespace

ScreenlessView::ScreenlessView(ScreenlessDesktop& desktop, Layout layout,
                               Desktop::Listener listener)
    : desktop(desktop), layout(std::move(layout)), listener(std::move(listener)) {}

ScreenlessView::~ScreenlessView() {
    std::erase(desktop.windows, this);
}

void ScreenlessView::Show(bool /*over_others*/) {
    desktop.windows.push_back(this);
}

std::u16string ScreenlessView::Text(int field) const {
    return TextOf(layout, field);
}

void ScreenlessView::SetText(int field, const std::u16string& text) {
    TextOf(layout, field) = text;
}

void ScreenlessDesktop::Start(std::function<void()> program) {
    ended_ = false;
    thread_ = std::thread([this, program = std::move(program)] {
        Await(Turn::Program);
        program();
        ended_ = true;
        Give(Turn::Test);
    });
    LetProgramRun();
}

void ScreenlessDesktop::Send(ScreenlessView& view, std::vector<Input> inputs) {
    pending_input_ = [&view, inputs = std::move(inputs)] {
        for (const Input input : inputs)
            view.listener(input);
    };
    LetProgramRun();
}

void ScreenlessDesktop::Pass(std::chrono::nanoseconds time) {
    // The clock catches up only after the run, so the program meets each deadline at its own time:
    // with deadlines at 1s and 2s, Pass(2s) returns from Wait at 1s, then at 2s.
    pause_at_ += time;
    LetProgramRun();
    now_ = pause_at_;
}

void ScreenlessDesktop::Stall(std::chrono::nanoseconds time) {
    // Moving the clock first makes overdue deadlines arrive late, at the new time; max in Wait
    // keeps them from turning it back.
    now_ += time;
    Pass(time);
}

std::unique_ptr<View> ScreenlessDesktop::Create(const Layout& layout, Listener listener) {
    if (refuse_windows)
        return nullptr;
    return std::make_unique<ScreenlessView>(*this, layout, std::move(listener));
}

void ScreenlessDesktop::Wait(std::optional<Time> until) {
    while (!pending_input_) {
        if (until && *until <= pause_at_) {
            now_ = std::max(now_, *until);
            return;
        }
        Give(Turn::Test);
        Await(Turn::Program);
    }
    // Cleared before it runs, since a listener may enter a nested modal loop whose Wait would
    // otherwise deliver the same input again.
    std::exchange(pending_input_, nullptr)();
}

void ScreenlessDesktop::Give(Turn turn) {
    const std::lock_guard lock(mutex_);
    turn_ = turn;
    turn_changed_.notify_one();
}

void ScreenlessDesktop::Await(Turn turn) {
    std::unique_lock lock(mutex_);
    turn_changed_.wait(lock, [&] { return turn_ == turn; });
}

void ScreenlessDesktop::LetProgramRun() {
    // Once the program has ended nobody would hand the turn back, so waiting for it would hang.
    if (!Running())
        return;
    Give(Turn::Program);
    Await(Turn::Test);
    if (ended_)
        thread_.join();
}
