/*
 * Records drawing as a list of operations instead of painting it, and later replays them onto
 * another surface at an offset. Each operation keeps a copy of the colours, fill mode and font in
 * force when it was recorded. Text is measured on a separate surface kept in step with that font.
 * The factory hands these recording surfaces to an engine, and PlayOps draws their operations onto
 * a page.
 */
#include "vantrel/print/recorded_drawing.h"

#include <algorithm>
#include <utility>

namespace vantrel::print {

RecordingSurface::RecordingSurface(std::shared_ptr<platform::Surface> measure, int width, int height)
    : measure_(std::move(measure)), width_(std::max(width, 0)), height_(std::max(height, 0)) {
  state_.drawColor = measure_->DrawColor();
  state_.fillColor = measure_->FillColor();
  state_.backColor = measure_->BackColor();
  state_.fillMode = measure_->FillMode();
  state_.font = measure_->Font();
  state_.bold = measure_->Bold();
}

void RecordingSurface::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
}

void RecordingSurface::SetFont(platform::FontPtr font) {
  // A null font is recorded as not bold.
  state_.bold = font ? font->Bold() : false;
  state_.font = std::move(font);
}

void RecordingSurface::Record(OpKind kind, int left, int top, int right, int bottom, platform::TextFlags flags,
                              std::string_view text) {
  // The band is drawn over the window image only; it is never part of the picture.
  if (mode_ == platform::DrawMode::Band) return;
  ops_.push_back(DrawOp{kind, left, top, right, bottom, flags, state_, std::string(text)});
}

void RecordingSurface::Clear() {
  if (mode_ == platform::DrawMode::Band) return;
  // A clear starts a new picture, so the earlier ops, which it would paint over, are dropped, and
  // the counter lets a caller tell that a repaint happened.
  ops_.clear();
  ++pictures_;
  Record(OpKind::Clear, 0, 0, width_, height_);
}

void RecordingSurface::Line(int x1, int y1, int x2, int y2) { Record(OpKind::Line, x1, y1, x2, y2); }

void RecordingSurface::Rectangle(int left, int top, int right, int bottom) {
  // Corners are put in order, so (10,20,2,5) is recorded as (2,5,10,20).
  Record(OpKind::Rectangle, std::min(left, right), std::min(top, bottom), std::max(left, right),
         std::max(top, bottom));
}

void RecordingSurface::RaisedEdge(int left, int top, int right, int bottom) {
  Record(OpKind::RaisedEdge, left, top, right, bottom);
}

void RecordingSurface::DrawText(std::string_view text, int left, int top, int right, int bottom,
                                platform::TextFlags flags) {
  Record(OpKind::Text, left, top, right, bottom, flags, text);
}

void RecordingSurface::PrepareMeasure() const {
  // Font and bold are set only when they differ, because the measuring surface may be shared and
  // left on another font by an earlier measurement.
  if (measure_->Font() != state_.font) measure_->SetFont(state_.font);
  if (measure_->Bold() != state_.bold) measure_->SetBold(state_.bold);
}

int RecordingSurface::TextWidth(std::string_view text) const {
  PrepareMeasure();
  return measure_->TextWidth(text);
}

int RecordingSurface::TextHeight(std::string_view text) const {
  PrepareMeasure();
  return measure_->TextHeight(text);
}

RecordingSurfaceFactory::RecordingSurfaceFactory(std::shared_ptr<platform::SurfaceFactory> measure)
    : measure_(std::move(measure)) {}

std::shared_ptr<platform::Surface> RecordingSurfaceFactory::CreateSurface(int width, int height) {
  // The measuring surface is never shown: one pixel is enough.
  return std::make_shared<RecordingSurface>(measure_->CreateSurface(1, 1), width, height);
}

namespace {

void ApplyState(platform::Surface& target, const DrawState& state) {
  target.SetDrawColor(state.drawColor);
  target.SetFillColor(state.fillColor);
  target.SetBackColor(state.backColor);
  target.SetFillMode(state.fillMode);
  if (target.Font() != state.font) target.SetFont(state.font);
  target.SetBold(state.bold);
}

}  // namespace

void PlayOps(const std::vector<DrawOp>& ops, platform::Surface& target, int dx, int dy, const PixelRect& clearArea) {
  for (const DrawOp& op : ops) {
    // State is applied before every op, so the colours a Clear sets never carry over into the next
    // op.
    ApplyState(target, op.state);
    switch (op.kind) {
      case OpKind::Clear:
        // A clear paints the recorded surface's own area only, not the whole target.
        target.SetDrawColor(op.state.backColor);
        target.SetFillColor(op.state.backColor);
        target.SetFillMode(platform::FillMode::Solid);
        // Every op is shifted by the offsets; e.g. an op at (10,5) played with dx 48 and dy 74
        // lands at (58,79).
        target.Rectangle(clearArea.left + dx, clearArea.top + dy, clearArea.right + dx, clearArea.bottom + dy);
        break;
      case OpKind::Line:
        target.Line(op.left + dx, op.top + dy, op.right + dx, op.bottom + dy);
        break;
      case OpKind::Rectangle:
        target.Rectangle(op.left + dx, op.top + dy, op.right + dx, op.bottom + dy);
        break;
      case OpKind::RaisedEdge:
        target.RaisedEdge(op.left + dx, op.top + dy, op.right + dx, op.bottom + dy);
        break;
      case OpKind::Text:
        target.DrawText(op.text, op.left + dx, op.top + dy, op.right + dx, op.bottom + dy, op.flags);
        break;
    }
  }
}

}  // namespace vantrel::print
