#pragma once
// Fonts for the raster surfaces: faces are found through fontconfig, rendered
// with FreeType at 96 dots per inch, and kept with their rendered glyphs for the
// life of the engine. One engine is shared by all surfaces of a front end, so a
// label drawn on any of them renders each glyph once.

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "vantrel/platform/font.h"
#include "vantrel/platform/raster/face_instance.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct _FcConfig;

namespace vantrel::platform::raster {

// What a surface asks for: the font's face name, its em height in pixels, the
// effective weight and slant.
struct FontRequest {
  std::string family;
  int pixelSize = 0;
  int weight = kNormalWeight;
  bool italic = false;

  auto operator<=>(const FontRequest&) const = default;
};

// The request a surface makes for a font drawn with a given bold flag. The
// flag overrides the font's own weight only when it disagrees with it, so a
// semi-bold font stays semi-bold while the flag is unchanged.
FontRequest RequestFor(const Font& font, bool bold);

class FontEngine {
 public:
  FontEngine();
  ~FontEngine();
  FontEngine(const FontEngine&) = delete;
  FontEngine& operator=(const FontEngine&) = delete;

  // The face instance for a request, resolved and loaded on first use. Throws
  // std::runtime_error when no face at all can be found or loaded.
  FaceInstance& Instance(const FontRequest& request);

 private:
  struct Match {
    std::string file;
    int index = 0;
    FaceStyle style;
  };
  Match Resolve(const FontRequest& request) const;
  FT_FaceRec_* Face(const std::string& file, int index);

  FT_LibraryRec_* library_ = nullptr;
  _FcConfig* config_ = nullptr;
  std::map<std::pair<std::string, int>, FT_FaceRec_*> faces_;
  std::map<FontRequest, std::unique_ptr<FaceInstance>> instances_;
};

}  // namespace vantrel::platform::raster
