/*
 * Translates Qt key, modifier and mouse-button values into the codes the controls' handlers take.
 * Modifiers and buttons are mapped bit by bit into small masks that can be ORed together.
 * KeyCodeOf tries five sources in a fixed order: keypad keys (only under the keypad modifier),
 * letters and digits, function keys, the named-key table, and finally the shifted-character table.
 * It returns 0 when none of them matches.
 */
#include "vantrel/qt/input_codes.h"

#include <array>
#include <utility>

namespace vantrel::qt {

namespace {
// Virtual key codes that are not plain ASCII letters and digits.
constexpr int16_t kVkBack = 8;
constexpr int16_t kVkTab = 9;
constexpr int16_t kVkClear = 12;
constexpr int16_t kVkReturn = 13;
constexpr int16_t kVkShift = 16;
constexpr int16_t kVkControl = 17;
constexpr int16_t kVkMenu = 18;
constexpr int16_t kVkPause = 19;
constexpr int16_t kVkCapital = 20;
constexpr int16_t kVkEscape = 27;
constexpr int16_t kVkSpace = 32;
constexpr int16_t kVkPrior = 33;
constexpr int16_t kVkNext = 34;
constexpr int16_t kVkEnd = 35;
constexpr int16_t kVkHome = 36;
constexpr int16_t kVkLeft = 37;
constexpr int16_t kVkUp = 38;
constexpr int16_t kVkRight = 39;
constexpr int16_t kVkDown = 40;
constexpr int16_t kVkSnapshot = 44;
constexpr int16_t kVkInsert = 45;
constexpr int16_t kVkDelete = 46;
constexpr int16_t kVkHelp = 47;
constexpr int16_t kVkNumpad0 = 96;
constexpr int16_t kVkMultiply = 106;
constexpr int16_t kVkAdd = 107;
constexpr int16_t kVkSubtract = 109;
constexpr int16_t kVkDecimal = 110;
constexpr int16_t kVkDivide = 111;
constexpr int16_t kVkF1 = 112;
constexpr int16_t kVkNumLock = 144;
constexpr int16_t kVkScroll = 145;
constexpr int16_t kVkOemSemicolon = 186;
constexpr int16_t kVkOemPlus = 187;
constexpr int16_t kVkOemComma = 188;
constexpr int16_t kVkOemMinus = 189;
constexpr int16_t kVkOemPeriod = 190;
constexpr int16_t kVkOemSlash = 191;
constexpr int16_t kVkOemTilde = 192;
constexpr int16_t kVkOemOpenBracket = 219;
constexpr int16_t kVkOemBackslash = 220;
constexpr int16_t kVkOemCloseBracket = 221;
constexpr int16_t kVkOemQuote = 222;
// Qt's F1 to F24 are consecutive values, so each maps by offset: Key_F5 gives 112 + 4 = 116.
constexpr int kFunctionKeys = 24;

// Searched linearly. The mapping is many-to-one and cannot be reversed: Tab and Backtab (Qt's
// Shift+Tab) both give kVkTab, and Return and Enter both give kVkReturn.
constexpr std::array<std::pair<int, int16_t>, 33> kNamedKeys{{
    {Qt::Key_Backspace, kVkBack},     {Qt::Key_Tab, kVkTab},           {Qt::Key_Backtab, kVkTab},
    {Qt::Key_Clear, kVkClear},        {Qt::Key_Return, kVkReturn},     {Qt::Key_Enter, kVkReturn},
    {Qt::Key_Shift, kVkShift},        {Qt::Key_Control, kVkControl},   {Qt::Key_Alt, kVkMenu},
    {Qt::Key_Pause, kVkPause},        {Qt::Key_CapsLock, kVkCapital},  {Qt::Key_Escape, kVkEscape},
    {Qt::Key_Space, kVkSpace},        {Qt::Key_PageUp, kVkPrior},      {Qt::Key_PageDown, kVkNext},
    {Qt::Key_End, kVkEnd},            {Qt::Key_Home, kVkHome},         {Qt::Key_Left, kVkLeft},
    {Qt::Key_Up, kVkUp},              {Qt::Key_Right, kVkRight},       {Qt::Key_Down, kVkDown},
    {Qt::Key_Print, kVkSnapshot},     {Qt::Key_Insert, kVkInsert},     {Qt::Key_Delete, kVkDelete},
    {Qt::Key_Help, kVkHelp},          {Qt::Key_NumLock, kVkNumLock},   {Qt::Key_ScrollLock, kVkScroll},
    {Qt::Key_Semicolon, kVkOemSemicolon}, {Qt::Key_Equal, kVkOemPlus}, {Qt::Key_Comma, kVkOemComma},
    {Qt::Key_Minus, kVkOemMinus},     {Qt::Key_Period, kVkOemPeriod},  {Qt::Key_Slash, kVkOemSlash},
}};

// Qt names the character a key typed; the shifted characters of a US
// keyboard map back to the key that carries them.
constexpr std::array<std::pair<int, int16_t>, 26> kCharacterKeys{{
    {Qt::Key_QuoteLeft, kVkOemTilde},     {Qt::Key_AsciiTilde, kVkOemTilde},
    {Qt::Key_BracketLeft, kVkOemOpenBracket}, {Qt::Key_BraceLeft, kVkOemOpenBracket},
    {Qt::Key_Backslash, kVkOemBackslash}, {Qt::Key_Bar, kVkOemBackslash},
    {Qt::Key_BracketRight, kVkOemCloseBracket}, {Qt::Key_BraceRight, kVkOemCloseBracket},
    {Qt::Key_Apostrophe, kVkOemQuote},    {Qt::Key_QuoteDbl, kVkOemQuote},
    {Qt::Key_Colon, kVkOemSemicolon},     {Qt::Key_Plus, kVkOemPlus},
    {Qt::Key_Less, kVkOemComma},          {Qt::Key_Greater, kVkOemPeriod},
    {Qt::Key_Underscore, kVkOemMinus},    {Qt::Key_Question, kVkOemSlash},
    {Qt::Key_Exclam, '1'},                {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},            {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},               {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},             {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},             {Qt::Key_ParenRight, '0'},
}};

// Keys of the number pad when the keypad modifier is set.
int16_t KeypadCodeOf(int qtKey) {
  // Keypad digits land on consecutive codes: keypad 7 gives 96 + (Key_7 - Key_0) = 103.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<int16_t>(kVkNumpad0 + (qtKey - Qt::Key_0));
  switch (qtKey) {
    case Qt::Key_Asterisk: return kVkMultiply;
    case Qt::Key_Plus: return kVkAdd;
    case Qt::Key_Minus: return kVkSubtract;
    case Qt::Key_Period: return kVkDecimal;
    // A keypad comma and a keypad period both give kVkDecimal.
    case Qt::Key_Comma: return kVkDecimal;
    case Qt::Key_Slash: return kVkDivide;
    // 0 makes KeyCodeOf fall through to the main-keyboard mappings.
    default: return 0;
  }
}
}  // namespace

// Each modifier sets its own bit, so Ctrl+Shift gives 1 | 2 = 3. Modifiers not tested here add
// nothing.
int16_t ShiftStateOf(Qt::KeyboardModifiers modifiers) {
  int16_t shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= kShiftMask;
  if (modifiers & Qt::ControlModifier) shift |= kCtrlMask;
  if (modifiers & Qt::AltModifier) shift |= kAltMask;
  return shift;
}

// Only the three buttons are mapped; any other button gives 0.
int16_t ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return kLeftButton;
    case Qt::RightButton: return kRightButton;
    case Qt::MiddleButton: return kMiddleButton;
    default: return 0;
  }
}

// Unlike ButtonOf, several buttons can be held at once: left and right together give 1 | 2 = 3.
int16_t ButtonsOf(Qt::MouseButtons buttons) {
  int16_t held = 0;
  if (buttons & Qt::LeftButton) held |= kLeftButton;
  if (buttons & Qt::RightButton) held |= kRightButton;
  if (buttons & Qt::MiddleButton) held |= kMiddleButton;
  return held;
}

int16_t KeyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers) {
  // The keypad is checked first so that keypad digits and operators are not reported as the
  // main-row keys with the same Qt value.
  if (modifiers & Qt::KeypadModifier) {
    if (const int16_t code = KeypadCodeOf(qtKey)) return code;
  }
  // Qt's values for letters and digits equal their uppercase ASCII codes, which are also the
  // virtual codes. They pass through unchanged: Key_A gives 65.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
    return static_cast<int16_t>(qtKey);
  }
  if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeys) {
    return static_cast<int16_t>(kVkF1 + (qtKey - Qt::Key_F1));
  }
  for (const auto& [key, code] : kNamedKeys) {
    if (key == qtKey) return code;
  }
  // A shifted character maps to the key that carries it: Key_Exclam gives '1', the code of the 1
  // key, and Key_Plus gives kVkOemPlus.
  for (const auto& [key, code] : kCharacterKeys) {
    if (key == qtKey) return code;
  }
  return 0;
}

}  // namespace vantrel::qt
