/*
 * Turns a font request into a cached face instance. Instance first looks in the request map; on a
 * miss, Resolve asks fontconfig for the best matching file, face index, weight and slant. Face
 * then opens that file with FreeType once per file and index pair, and a FaceInstance is built
 * over that shared face. Synthetic bold or italic is switched on when the request asks for a style
 * the matched face lacks.
 */
#include "vantrel/platform/raster/font_engine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace vantrel::platform::raster {

namespace {
// Faces at least this heavy are real bold faces; lighter ones get a synthetic
// bold when bold is asked for.
constexpr int kFirstBoldFontconfigWeight = FC_WEIGHT_DEMIBOLD;

// Releases a fontconfig pattern at the end of a scope.
struct PatternHolder {
  FcPattern* pattern;
  ~PatternHolder() {
    if (pattern != nullptr) FcPatternDestroy(pattern);
  }
};
}  // namespace

FontRequest RequestFor(const Font& font, bool bold) {
  FontRequest request;
  request.family = font.Name();
  request.pixelSize = font.PixelSize();
  // The flag only changes the weight when it disagrees with the font's own Bold(). For example, a
  // weight-600 font with Bold() true keeps 600 for bold=true and gets kNormalWeight for
  // bold=false.
  request.weight = bold == font.Bold() ? font.Weight() : (bold ? kBoldWeight : kNormalWeight);
  request.italic = font.Italic();
  return request;
}

FontEngine::FontEngine() {
  if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType could not start");
  config_ = FcInitLoadConfigAndFonts();
  // The destructor does not run for a constructor that throws, so the FreeType library already
  // started is released here by hand.
  if (config_ == nullptr) {
    FT_Done_FreeType(library_);
    throw std::runtime_error("fontconfig could not load its configuration");
  }
}

FontEngine::~FontEngine() {
  // Instances point at faces owned by faces_, so they are destroyed before FT_Done_Face closes
  // those faces, and the library closes last.
  instances_.clear();
  for (auto& [key, face] : faces_) FT_Done_Face(face);
  FT_Done_FreeType(library_);
  FcConfigDestroy(config_);
}

FaceInstance& FontEngine::Instance(const FontRequest& request) {
  auto found = instances_.find(request);
  if (found != instances_.end()) return *found->second;
  const Match match = Resolve(request);
  // If Face throws, nothing is added to instances_, so a later call for the same request tries
  // again.
  auto instance = std::make_unique<FaceInstance>(Face(match.file, match.index), match.file, match.style);
  return *instances_.emplace(request, std::move(instance)).first->second;
}

FontEngine::Match FontEngine::Resolve(const FontRequest& request) const {
  PatternHolder pattern{FcPatternCreate()};
  if (pattern.pattern == nullptr) throw std::runtime_error("out of memory matching a font");
  FcPatternAddString(pattern.pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family.c_str()));
  FcPatternAddDouble(pattern.pattern, FC_PIXEL_SIZE, request.pixelSize);
  FcPatternAddInteger(pattern.pattern, FC_WEIGHT, FcWeightFromOpenType(request.weight));
  FcPatternAddInteger(pattern.pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // The configuration's substitutions and the library defaults are applied to the request pattern
  // before matching.
  FcConfigSubstitute(config_, pattern.pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern.pattern);
  FcResult result = FcResultNoMatch;
  // The matched pattern gets its own holder, so both patterns are released on every exit,
  // including the throw below.
  PatternHolder matched{FcFontMatch(config_, pattern.pattern, &result)};
  FcChar8* file = nullptr;
  if (matched.pattern == nullptr || FcPatternGetString(matched.pattern, FC_FILE, 0, &file) != FcResultMatch)
    throw std::runtime_error("no font face found for \"" + request.family + "\"");
  Match match;
  // The string points into the matched pattern's storage, so it is copied into match.file before
  // that pattern is destroyed.
  match.file = reinterpret_cast<const char*>(file);
  // A missing index leaves 0; a missing weight or slant keeps the regular and roman defaults set
  // below.
  FcPatternGetInteger(matched.pattern, FC_INDEX, 0, &match.index);
  int weight = FC_WEIGHT_REGULAR;
  int slant = FC_SLANT_ROMAN;
  FcPatternGetInteger(matched.pattern, FC_WEIGHT, 0, &weight);
  FcPatternGetInteger(matched.pattern, FC_SLANT, 0, &slant);
  match.style.pixelSize = request.pixelSize;
  // Bold is synthesised only when the request is at least kBoldThresholdWeight and the chosen face
  // is lighter than demibold, for example a family that only has a regular face.
  match.style.syntheticBold = request.weight >= kBoldThresholdWeight && weight < kFirstBoldFontconfigWeight;
  // Any slant other than roman, oblique included, counts as a real slanted face.
  match.style.syntheticItalic = request.italic && slant == FC_SLANT_ROMAN;
  return match;
}

FT_FaceRec_* FontEngine::Face(const std::string& file, int index) {
  // Keying on the index as well keeps the faces of one collection file apart.
  const auto key = std::make_pair(file, index);
  auto found = faces_.find(key);
  if (found != faces_.end()) return found->second;
  FT_Face face = nullptr;
  // A failed load caches nothing.
  if (FT_New_Face(library_, file.c_str(), index, &face) != 0) throw std::runtime_error("font file could not be loaded: " + file);
  faces_.emplace(key, face);
  return face;
}

}  // namespace vantrel::platform::raster
