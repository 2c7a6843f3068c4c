/*
 * Paints what every printed page shares: a white background, a bold title with a rule beneath it,
 * a rule above the footer, and a footer holding the page number at the right and a category legend
 * from the left. TitleFont derives the title font from the grid font. PageNumberText supplies the
 * numbering text. The legend is fitted against the measured number, so the number is placed first.
 */
#include "vantrel/print/page_decoration.h"

#include <memory>

namespace vantrel::print {

namespace {
constexpr double kTitleScale = 1.25;
constexpr int kSwatchSize = 10;
constexpr int kSwatchGap = 4;
constexpr int kEntryGap = 14;
// Room beyond the measured width, so that a vector font's slightly wider
// advance is not cut at the text's rectangle.
constexpr int kTextSlack = 4;
constexpr Color kPaperWhite = Rgb(255, 255, 255);
constexpr Color kInk = Rgb(0, 0, 0);
constexpr Color kRuleGrey = Rgb(128, 128, 128);
}  // namespace

// index is 0-based: index 0 of 3 gives "Page 1 of 3".
std::string PageNumberText(int index, int count) {
  return "Page " + std::to_string(index + 1) + " of " + std::to_string(count);
}

platform::FontPtr TitleFont(const platform::FontPtr& gridFont) {
  // Works on a new Font object so the caller's grid font keeps its size and weight. A null grid
  // font starts from a default Font.
  auto font = gridFont ? std::make_shared<platform::Font>(*gridFont) : std::make_shared<platform::Font>();
  font->SetSize(font->Size() * kTitleScale);
  font->SetBold(true);
  return font;
}

void PaintPageDecoration(platform::Surface& s, const PageFrame& frame, const std::string& title,
                         const std::vector<LegendEntry>& legend, int index, int count,
                         const platform::FontPtr& gridFont) {
  s.SetBackColor(kPaperWhite);
  s.Clear();
  s.SetFillMode(platform::FillMode::Hollow);
  s.SetDrawColor(kInk);
  s.SetFont(TitleFont(gridFont));
  s.DrawText(title, frame.title.left, frame.title.top, frame.title.right, frame.title.bottom, platform::DT_LEFT);
  s.SetDrawColor(kRuleGrey);
  s.Line(frame.title.left, frame.title.bottom + 1, frame.title.right, frame.title.bottom + 1);
  s.Line(frame.footer.left, frame.footer.top - 2, frame.footer.right, frame.footer.top - 2);

  // The grid font must be set before TextWidth so that the number and legend are measured in the
  // font they are drawn with.
  s.SetFont(gridFont);
  s.SetDrawColor(kInk);
  const std::string number = PageNumberText(index, count);
  // With footer.right 700 and a number 60 wide, numberLeft is 640, so a legend entry must end by
  // 626.
  const int numberLeft = frame.footer.right - s.TextWidth(number);
  s.DrawText(number, numberLeft - kTextSlack, frame.footer.top + 1, frame.footer.right, frame.footer.bottom, platform::DT_RIGHT);

  int x = frame.footer.left;
  const int swatchTop = frame.footer.top + (frame.footer.Height() - kSwatchSize) / 2;
  for (const LegendEntry& entry : legend) {
    const int textWidth = s.TextWidth(entry.name);
    // The legend stops short of the page number rather than running into it.
    if (x + kSwatchSize + kSwatchGap + textWidth > numberLeft - kEntryGap) break;
    // Ink is set each time so the swatch gets a black outline around its fill.
    s.SetDrawColor(kInk);
    s.SetFillColor(entry.color);
    s.SetFillMode(platform::FillMode::Solid);
    s.Rectangle(x, swatchTop, x + kSwatchSize, swatchTop + kSwatchSize);
    s.SetFillMode(platform::FillMode::Hollow);
    const int textLeft = x + kSwatchSize + kSwatchGap;
    s.DrawText(entry.name, textLeft, frame.footer.top + 1, textLeft + textWidth + kTextSlack, frame.footer.bottom,
               platform::DT_LEFT);
    x = textLeft + textWidth + kEntryGap;
  }
}

}  // namespace vantrel::print
