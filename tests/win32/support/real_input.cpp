/*
 * Feeds synthetic keyboard and mouse input into the system's input queue, then pumps the test
 * thread's own messages until the queue stays quiet, so the program has handled each key or click
 * before the next call. Each RealInput call builds INPUT records and hands them to Send, which
 * calls Settle. Press also keeps a process-wide record of the last click so that separate clicks
 * are not merged. MessageBoxAnswer and KeyLater instead send keys from threads of their own,
 * because a box or menu holds the program's thread in its own modal loop. Both find their target
 * by polling for about ten seconds at most.
 */
#include "win32/support/real_input.h"

#include <algorithm>

#include <atomic>
#include <cstdlib>

#include "platform/win32/text_conversion.h"

namespace curfew::test {
namespace {

// Fills in both the virtual key and its scan code from the current keyboard layout, so a handler
// that reads either one sees the same key.
INPUT KeyInput(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

}  // namespace

HWND WindowOf(const ui::Control& control) { return reinterpret_cast<HWND>(control.Handle()); }
HWND WindowOf(const ui::Form& form) { return reinterpret_cast<HWND>(form.Handle()); }
HWND Focus() { return GetFocus(); }

// Removes every quit request waiting in the calling thread's queue, not only the first one, and
// leaves all other messages in place.
void DropQuitRequest() {
  MSG quit{};
  while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

void RealInput::Activate(const ui::Form& form) {
  SetForegroundWindow(WindowOf(form));
  SetActiveWindow(WindowOf(form));
  // Settling after both calls lets the activation and focus messages be handled before the test
  // looks at the focus.
  Settle();
}

void RealInput::Send(INPUT* inputs, UINT count) {
  // All records go in one SendInput call, so no other input is interleaved with them; the count
  // that SendInput returns is not checked.
  SendInput(count, inputs, sizeof(INPUT));
  Settle();
}

void RealInput::Key(WORD key, int count) {
  // Each press and release is sent and settled on its own, so the program finishes handling one
  // press before the next arrives.
  for (int press = 0; press < count; ++press) {
    INPUT inputs[] = {KeyInput(key, false), KeyInput(key, true)};
    Send(inputs, 2);
  }
}

void RealInput::KeyWith(WORD modifier, WORD key) {
  // Modifier down, key down, key up, modifier up, in one batch, so the key is always seen with the
  // modifier held.
  INPUT inputs[] = {KeyInput(modifier, false), KeyInput(key, false), KeyInput(key, true), KeyInput(modifier, true)};
  Send(inputs, 4);
}

void RealInput::Type(std::string_view text) {
  // Each UTF-16 unit is sent as a character rather than a key, with no virtual key. A character
  // outside the basic plane becomes two units, sent one after the other.
  for (const wchar_t unit : platform::win32::Utf8ToWide(text)) {
    INPUT inputs[2]{};
    for (int i = 0; i < 2; ++i) {
      inputs[i].type = INPUT_KEYBOARD;
      inputs[i].ki.wScan = unit;
      inputs[i].ki.dwFlags = KEYEVENTF_UNICODE | (i ? KEYEVENTF_KEYUP : 0);
    }
    Send(inputs, 2);
  }
}

void RealInput::Click(HWND window, POINT point) { Press(window, point, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP); }

void RealInput::RightClick(HWND window, POINT point) {
  Press(window, point, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
}

void RealInput::DoubleClick(HWND window, POINT point) {
  Press(window, point, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 2);
}

void RealInput::Press(HWND window, POINT point, DWORD down, DWORD up, int times) {
  ClientToScreen(window, &point);
  // Two clicks on one spot within the double-click time would make a double click.
  if (std::abs(point.x - lastPoint_.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
      std::abs(point.y - lastPoint_.y) <= GetSystemMetrics(SM_CYDOUBLECLK)) {
    // Unsigned subtraction keeps the elapsed time right even across a wrap of the tick counter.
    // Example: with a 500 ms double-click time and 120 ms since the last click, this click waits
    // 430 ms.
    const DWORD since = GetTickCount() - lastClick_;
    if (since <= GetDoubleClickTime()) Sleep(GetDoubleClickTime() - since + 50);
  }
  // The pointer moves first and the button records carry no coordinates, so the clicks act
  // wherever the pointer now is.
  SetCursorPos(point.x, point.y);
  INPUT inputs[4]{};
  // times is held to 1 or 2. One click sends down and up; two send down, up, down, up in one
  // batch, which the system takes as a double click.
  const int count = 2 * std::clamp(times, 1, 2);
  for (int i = 0; i < count; ++i) {
    inputs[i].type = INPUT_MOUSE;
    inputs[i].mi.dwFlags = i % 2 ? up : down;
  }
  Send(inputs, static_cast<UINT>(count));
  // Only the time and spot of the last click are kept, in static members that every RealInput
  // object shares.
  lastClick_ = GetTickCount();
  lastPoint_ = point;
}

void RealInput::Click(HWND window) {
  RECT area{};
  GetClientRect(window, &area);
  // Example: a client area 200 wide and 100 high is clicked at (100, 50).
  Click(window, {area.right / 2, area.bottom / 2});
}

void RealInput::Settle() {
  // Input reaches the queue through the window server: look until two rounds find nothing.
  for (int quiet = 0; quiet < 2;) {
    // Each round waits 5 ms and only peeks. A waiting message other than WM_QUIT resets the count
    // and runs DoEvents, so the loop lasts at least 10 ms. A waiting WM_QUIT counts as quiet and
    // stays in the queue.
    Sleep(5);
    MSG message{};
    if (PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE) && message.message != WM_QUIT) {
      quiet = 0;
      runtime_.DoEvents();
    } else {
      ++quiet;
    }
  }
}

}  // namespace curfew::test

namespace curfew::test {

// The object and its watcher thread share this through a shared pointer. thread holds the id of
// the constructing thread, whose windows are searched. text is written by the watcher and read
// only after the watcher has been joined.
struct MessageBoxAnswer::State {
  DWORD thread = GetCurrentThreadId();
  WORD key;
  std::wstring textBeginning;
  std::atomic<bool> stop{false};
  std::atomic<bool> answered{false};
  std::wstring text;
};

namespace {

// Callback for EnumThreadWindows: it ends the enumeration at the first visible window of the
// checked class and writes that window's handle through found. Class names longer than the
// 15-character buffer are cut short.
BOOL CALLBACK FindBox(HWND window, LPARAM found) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (std::wstring_view(name) == L"#32770" && IsWindowVisible(window)) {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

MessageBoxAnswer::MessageBoxAnswer(WORD key, std::wstring textBeginning) : state_(std::make_shared<State>()) {
  state_->key = key;
  state_->textBeginning = std::move(textBeginning);
  watcher_ = std::thread([state = state_] {
    // Polls every 10 ms for at most 1000 rounds, about ten seconds, and ends early once stop is
    // set.
    for (int step = 0; step < 1000 && !state->stop; ++step) {
      HWND box = nullptr;
      EnumThreadWindows(state->thread, FindBox, reinterpret_cast<LPARAM>(&box));
      wchar_t text[1024] = {};
      // Reads up to 1023 characters of the box's text by a fixed control id. With the default
      // empty beginning, any box that is found is accepted.
      if (box) GetDlgItemTextW(box, 0xFFFF, text, 1024);
      if (box && std::wstring_view(text).starts_with(state->textBeginning)) {
        state->text = text;
        Sleep(100);  // the box takes the focus as it opens
        SetForegroundWindow(box);
        INPUT inputs[2]{};
        for (int i = 0; i < 2; ++i) {
          inputs[i].type = INPUT_KEYBOARD;
          inputs[i].ki.wVk = state->key;
          // Unlike KeyInput, only the virtual key is set here, and the pair goes to whichever
          // window is in front.
          inputs[i].ki.dwFlags = i ? KEYEVENTF_KEYUP : 0;
        }
        SendInput(2, inputs, sizeof(INPUT));
        state->answered = true;
        return;
      }
      Sleep(10);
    }
  });
}

// Setting stop lets the watcher end at its next check; the join may still wait for an answer
// already under way.
MessageBoxAnswer::~MessageBoxAnswer() {
  state_->stop = true;
  if (watcher_.joinable()) watcher_.join();
}

std::string MessageBoxAnswer::Text() {
  // Text ends the watch, so call it only after the action that raised the box has returned. After
  // the join, text is no longer written by the watcher.
  state_->stop = true;
  if (watcher_.joinable()) watcher_.join();
  return platform::win32::WideToUtf8(state_->text);
}

}  // namespace curfew::test

namespace curfew::test {

KeyLater::KeyLater(WORD key, int delayMilliseconds, std::wstring windowTitle)
    : presser_([key, delayMilliseconds, title = std::move(windowTitle)] {
        // An empty title skips the wait. Otherwise the loop polls every 10 ms for at most 1000
        // rounds, and the key is pressed even if the window never appears.
        for (int step = 0; !title.empty() && step < 1000; ++step) {
          // "#32768" names the class of an open menu rather than a title.
          if (title == L"#32768") {
            const HWND menu = FindWindowW(title.c_str(), nullptr);
            if (menu && IsWindowVisible(menu)) break;
          } else {
            const HWND window = FindWindowW(nullptr, title.c_str());
            // A window with that title is not enough: it must also be the foreground window, so
            // that the key reaches it.
            if (window && IsWindowVisible(window) && GetForegroundWindow() == window) break;
          }
          Sleep(10);
        }
        // The delay runs after the wait, which gives the window or menu time to take the focus.
        Sleep(static_cast<DWORD>(delayMilliseconds));
        INPUT inputs[] = {KeyInput(key, false), KeyInput(key, true)};
        SendInput(2, inputs, sizeof(INPUT));
      }) {}

}  // namespace curfew::test
