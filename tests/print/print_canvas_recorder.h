#pragma once
// A page canvas that keeps each page's operations and clip changes, so that a
// test can read what a printed page holds without any real output.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vantrel/platform/services.h"
#include "vantrel/print/page_canvas.h"

namespace vantrel::testing {

class PageRecorder : public print::PageCanvas {
 public:
  struct Page {
    std::vector<print::DrawOp> ops;
    std::vector<std::optional<print::PixelRect>> clips;
  };

  void BeginPage(int, int) override {
    Flush();
    surface_ = std::make_shared<print::RecordingSurface>(platform::Current().surfaces->CreateSurface(1, 1), 1, 1);
    pages_.emplace_back();
  }
  platform::Surface& PageSurface() override { return *surface_; }
  void SetClip(const std::optional<print::PixelRect>& clip) override { pages_.back().clips.push_back(clip); }

  const std::vector<Page>& Pages() {
    Flush();
    return pages_;
  }
  // The texts drawn on page `index`, in drawing order.
  std::vector<std::string> Texts(size_t index) {
    std::vector<std::string> texts;
    for (const auto& op : Pages().at(index).ops)
      if (op.kind == print::OpKind::Text) texts.push_back(op.text);
    return texts;
  }

 private:
  void Flush() {
    if (!surface_) return;
    auto& ops = pages_.back().ops;
    ops.insert(ops.end(), surface_->Ops().begin(), surface_->Ops().end());
    surface_->Forget();
  }

  std::shared_ptr<print::RecordingSurface> surface_;
  std::vector<Page> pages_;
};

}  // namespace vantrel::testing
