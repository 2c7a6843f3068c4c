#pragma once
// A surface that keeps what is drawn on it as a list of operations instead of
// pixels, so that one drawing can be played again onto any other surface: the
// pixel surface of a preview, or a vector surface of paper, PDF or SVG. Text is
// measured by a real surface, so that what the drawing procedures lay out with
// the recording is laid out exactly as on the screen.
//
// Clear starts a new picture: the list then holds only the last repaint.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/platform/surface.h"

namespace vantrel::print {

// The drawing state an operation was issued with.
struct DrawState {
  Color drawColor = 0;
  Color fillColor = 0;
  Color backColor = 0;
  platform::FillMode fillMode = platform::FillMode::Hollow;
  platform::FontPtr font;
  bool bold = false;
};

enum class OpKind : uint8_t { Clear, Line, Rectangle, RaisedEdge, Text };

struct DrawOp {
  OpKind kind = OpKind::Clear;
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  platform::TextFlags flags = 0;
  DrawState state;
  std::string text;
};

// A rectangle in surface pixels: columns left..right-1, rows top..bottom-1.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const PixelRect&) const = default;
};

class RecordingSurface : public platform::Surface {
 public:
  // `measure` answers the text measurements; it is drawn on only to set its state.
  RecordingSurface(std::shared_ptr<platform::Surface> measure, int width, int height);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Resize(int width, int height) override;

  Color DrawColor() const override { return state_.drawColor; }
  void SetDrawColor(Color color) override { state_.drawColor = color; }
  Color FillColor() const override { return state_.fillColor; }
  void SetFillColor(Color color) override { state_.fillColor = color; }
  platform::FillMode FillMode() const override { return state_.fillMode; }
  void SetFillMode(platform::FillMode mode) override { state_.fillMode = mode; }
  platform::FontPtr Font() const override { return state_.font; }
  void SetFont(platform::FontPtr font) override;
  bool Bold() const override { return state_.bold; }
  void SetBold(bool bold) override { state_.bold = bold; }
  Color BackColor() const override { return state_.backColor; }
  void SetBackColor(Color color) override { state_.backColor = color; }
  platform::DrawMode DrawMode() const override { return mode_; }
  void SetDrawMode(platform::DrawMode mode) override { mode_ = mode; }

  void Clear() override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void RaisedEdge(int left, int top, int right, int bottom) override;
  void DrawText(std::string_view text, int left, int top, int right, int bottom, platform::TextFlags flags) override;
  int TextWidth(std::string_view text) const override;
  int TextHeight(std::string_view text) const override;
  void Present() override {}

  const std::vector<DrawOp>& Ops() const { return ops_; }
  // Counts the pictures begun (calls of Clear), so that a caller can tell whether a step repainted.
  uint64_t Pictures() const { return pictures_; }
  // Forgets the operations, keeping the drawing state.
  void Forget() { ops_.clear(); }

 private:
  void Record(OpKind kind, int left, int top, int right, int bottom, platform::TextFlags flags = 0,
              std::string_view text = {});
  void PrepareMeasure() const;

  std::shared_ptr<platform::Surface> measure_;
  int width_;
  int height_;
  DrawState state_;
  platform::DrawMode mode_ = platform::DrawMode::Normal;
  std::vector<DrawOp> ops_;
  uint64_t pictures_ = 0;
};

// Makes recording surfaces whose text is measured by surfaces of `measure`.
class RecordingSurfaceFactory : public platform::SurfaceFactory {
 public:
  explicit RecordingSurfaceFactory(std::shared_ptr<platform::SurfaceFactory> measure);
  std::shared_ptr<platform::Surface> CreateSurface(int width, int height) override;

 private:
  std::shared_ptr<platform::SurfaceFactory> measure_;
};

// Plays the operations onto `target`, moved by (dx, dy). A Clear fills
// `clearArea` (in the operations' own coordinates) with its background colour.
void PlayOps(const std::vector<DrawOp>& ops, platform::Surface& target, int dx, int dy, const PixelRect& clearArea);

}  // namespace vantrel::print
