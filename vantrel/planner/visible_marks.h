#pragma once
// The category marks of one repaint that show in the picture. Marks of one
// column are equally wide, and a mark sets every pixel of its rows there, so
// the last mark over a row decides that row: walking the marks from the last
// to the first, a mark whose rows later marks all cover leaves nothing and is
// dropped, an identical earlier mark among them. In a long schedule thousands
// of marks fall into a few columns of a few hundred rows, and about a hundred
// are left to paint.

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "vantrel/core/color.h"
#include "vantrel/platform/surface.h"

namespace vantrel::planner {

class VisibleMarks {
 public:
  // Offers a mark that comes before every mark of its column offered so far
  // (columns are independent: their marks may come in any order). Its rows
  // run from `top` for `height` pixels.
  void OfferEarlier(int32_t x, int32_t top, int32_t height, Color color);
  // Paints the marks kept, first to last, as stripes as wide as the category
  // columns, in the surface's drawing colour and fill mode; then forgets them.
  void Paint(platform::Surface& surface);

 private:
  // The rows of one column that later marks cover, as sorted runs [top, bottom).
  class RowCover {
   public:
    bool Covers(int32_t top, int32_t bottom) const;
    void Add(int32_t top, int32_t bottom);

   private:
    std::vector<std::pair<int32_t, int32_t>> runs_;
  };
  struct Mark {
    int32_t x = 0;
    int32_t top = 0;
    int32_t height = 0;
    Color color = 0;
  };

  std::unordered_map<int32_t, RowCover> covers_;
  std::vector<Mark> kept_;  // last first
};

}  // namespace vantrel::planner
