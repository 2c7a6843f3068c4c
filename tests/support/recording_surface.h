#pragma once
// A surface that records every drawing operation issued to it, with its
// coordinates and the drawing state in force, and forwards it to a raster
// surface so that pixels are there as well. Grid procedures are tested against
// the operations and coordinates they issue without looking at pixels.

#include <memory>
#include <string>
#include <vector>

#include "vantrel/platform/raster/raster_surface.h"
#include "vantrel/platform/surface.h"

namespace vantrel::testing {

enum class SurfaceOp { Clear, Line, Rectangle, RaisedEdge, Text, Present };

// The drawing state at the time of an operation.
struct DrawingState {
  Color drawColor = 0;
  Color fillColor = 0;
  platform::FillMode fillMode = platform::FillMode::Hollow;
  platform::FontPtr font;       // the object, to check identity
  platform::Font fontSettings;  // its settings at the time
  bool bold = false;
  platform::DrawMode drawMode = platform::DrawMode::Normal;
};

struct RecordedOp {
  SurfaceOp op = SurfaceOp::Clear;
  // Line: x1, y1, x2, y2; rectangle, raised edge and text: left, top, right, bottom.
  int a = 0;
  int b = 0;
  int c = 0;
  int d = 0;
  std::string text;
  platform::TextFlags flags = 0;
  DrawingState state;
};

class RecordingSurface : public platform::Surface {
 public:
  explicit RecordingSurface(std::shared_ptr<platform::raster::RasterSurface> inner);

  int Width() const override { return inner_->Width(); }
  int Height() const override { return inner_->Height(); }
  void Resize(int width, int height) override { inner_->Resize(width, height); }

  Color DrawColor() const override { return inner_->DrawColor(); }
  void SetDrawColor(Color color) override { inner_->SetDrawColor(color); }
  Color FillColor() const override { return inner_->FillColor(); }
  void SetFillColor(Color color) override { inner_->SetFillColor(color); }
  platform::FillMode FillMode() const override { return inner_->FillMode(); }
  void SetFillMode(platform::FillMode mode) override { inner_->SetFillMode(mode); }
  platform::FontPtr Font() const override { return inner_->Font(); }
  void SetFont(platform::FontPtr font) override { inner_->SetFont(std::move(font)); }
  bool Bold() const override { return inner_->Bold(); }
  void SetBold(bool bold) override { inner_->SetBold(bold); }
  Color BackColor() const override { return inner_->BackColor(); }
  void SetBackColor(Color color) override { inner_->SetBackColor(color); }
  platform::DrawMode DrawMode() const override { return inner_->DrawMode(); }
  void SetDrawMode(platform::DrawMode mode) override { inner_->SetDrawMode(mode); }

  void Clear() override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void RaisedEdge(int left, int top, int right, int bottom) override;
  void DrawText(std::string_view text, int left, int top, int right, int bottom, platform::TextFlags flags) override;
  int TextWidth(std::string_view text) const override { return inner_->TextWidth(text); }
  int TextHeight(std::string_view text) const override { return inner_->TextHeight(text); }
  void Present() override;

  const std::vector<RecordedOp>& Ops() const { return ops_; }
  // The recorded operations of one kind, in order.
  std::vector<RecordedOp> OpsOf(SurfaceOp op) const;
  void ClearLog() { ops_.clear(); }
  platform::raster::RasterSurface& Raster() const { return *inner_; }

 private:
  void Record(SurfaceOp op, int a, int b, int c, int d, std::string text = {}, platform::TextFlags flags = 0);

  std::shared_ptr<platform::raster::RasterSurface> inner_;
  std::vector<RecordedOp> ops_;
  Connection windowChanged_;
};

// Makes recording surfaces over raster ones and keeps them, so a test can find
// the surface a control drew on. Install it as the surface service.
class RecordingSurfaceFactory : public platform::SurfaceFactory {
 public:
  RecordingSurfaceFactory();

  std::shared_ptr<platform::Surface> CreateSurface(int width, int height) override;
  const std::vector<std::shared_ptr<RecordingSurface>>& Created() const { return created_; }

 private:
  platform::raster::RasterSurfaceFactory raster_;
  std::vector<std::shared_ptr<RecordingSurface>> created_;
};

}  // namespace vantrel::testing
