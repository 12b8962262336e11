/*
 * Keeps the costly parts of the result layers and remakes a part only when its key differs. The
 * pixel, colour and bitmap parts drop their key before the work and store it after, so a failure
 * midway leaves them marked as not made. Node colours and value texts follow the content key alone
 * and survive scrolling and zooming. The stroke sheet has no key and is compared by its strokes.
 */
#include "display/result_layer_caches.h"

#include <algorithm>
#include <new>
#include <utility>

#include "display/number_format.h"
#include "model/change/vorn_windoc.h"
#include "model/results/cont_group.h"
#include "model/results/digital_map.h"

const std::vector<platform::Point>& KeptNodePixels::For(const ResultDrawingKey& key, const CDigitalMap& map,
                                                        const ResultScreen& screen) {
  if (!(key_ && *key_ == key)) {
    key_.reset();
    pixels_.clear();
    // A negative count would turn into a huge size in the cast, hence the floor of zero. The
    // pixels are stored in value-number order.
    pixels_.reserve(static_cast<std::size_t>(std::max(map.HeldValues(), 0)));
    for (int i = 0; i < map.HeldValues(); ++i) pixels_.push_back(screen.PixelOfFrame(map.ValueAt(i).GetPoint()));
    key_ = key;
    ++transforms_;
  }
  return pixels_;
}

const std::vector<platform::Rgb>& ColourMapBitmap::NodeColours(const CVORN_WINDoc& doc, const ResultContentKey& key) {
  if (!(coloursKey_ && *coloursKey_ == key)) {
    coloursKey_.reset();
    colours_ = node_colours_of(doc);
    coloursKey_ = key;
  }
  return colours_;
}

MapPaint ColourMapBitmap::Paint(platform::DrawContext& dc, const ColourMapSource& source,
                                const ResultDrawingKey& key) {
  const MapPaint result = Prepare(source, key);
  if (result == MapPaint::Painted) dc.draw_image(source.client.scroll.x, source.client.scroll.y, image_);
  return result;
}

MapPaint ColourMapBitmap::Prepare(const ColourMapSource& source, const ResultDrawingKey& key) {
  if (!(key_ && *key_ == key)) {
    key_.reset();
    // This result stands if memory runs out anywhere in the block. The bitmap is then released and
    // the key stays empty, so the next paint tries again.
    MapPaint result = MapPaint::OutOfMemory;
    try {
      image_.resize(source.client.width, source.client.height);
      const CVORN_WINDoc& doc = source.doc;
      const ResultScreen screen(doc.m_CalArea, doc.m_Inf.m_dScreenAngle, source.screen);
      // The copy lets the kept pixels and colours be passed in without touching the caller's
      // source.
      ColourMapSource kept = source;
      kept.nodePixels = &nodes_->For(key, doc.m_DigitalMap, screen);
      kept.nodeColours = &NodeColours(doc, key.content);
      result = ColorContourInto(image_, kept);
      ++paints_;
    } catch (const std::bad_alloc&) {
      image_ = {};
    }
    if (result != MapPaint::Painted) return result;
    key_ = key;
  }
  return MapPaint::Painted;
}

void ContourPixels::Transform(const CContGroup& group, const ResultScreen& screen, int first, int last) {
  first_ = first;
  lines_.assign(static_cast<std::size_t>(last >= first ? last - first + 1 : 0), {});
  for (int l = first; l <= last; ++l) {
    std::vector<platform::Point>& pixels = lines_[static_cast<std::size_t>(l - first)];
    const int count = group.PGetCount(l);
    pixels.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) pixels.push_back(screen.PixelOfFrame(group.PGetContPoint(l, i).m_pt));
  }
}

const std::vector<platform::Point>& ContourPixels::Line(int l) const {
  // A static empty vector lets a reference be returned for lines outside the range.
  static const std::vector<platform::Point> none;
  const int k = l - first_;
  return k >= 0 && k < static_cast<int>(lines_.size()) ? lines_[static_cast<std::size_t>(k)] : none;
}

const ContourPixels& KeptContourPixels::For(const ResultDrawingKey& key, const CContGroup& group,
                                            const ResultScreen& screen) {
  if (!(key_ && *key_ == key)) {
    key_.reset();
    pixels_.Transform(group, screen, 0, group.GetmyCount() - 1);
    key_ = key;
    ++transforms_;
  }
  return pixels_;
}

platform::StrokeSheet& KeptStrokeSheet::Fresh() {
  fresh_.clear();
  return fresh_;
}

// Call Fresh() and build before each call: after a swap the fresh sheet holds the old strokes, and
// a second call would bring them back.
const platform::StrokeSheet& KeptStrokeSheet::Settle() {
  if (!kept_.same_strokes(fresh_)) {
    // The old strokes' room is kept for the next sheet built.
    std::swap(kept_.points, fresh_.points);
    std::swap(kept_.strokes, fresh_.strokes);
    // The device's picture was made from the replaced strokes and must go with them.
    kept_.backend_picture.reset();
    ++changes_;
  }
  kept_.kept = true;
  return kept_;
}

void KeptLabelSheet::Keep(const ResultDrawingKey& key, LabelSheet sheet) {
  sheet_ = std::move(sheet);
  sheet_.KeepForRedrawing();
  key_ = key;
  ++builds_;
}

void KeptValueTexts::Follow(const ResultContentKey& key) {
  if (key_ && *key_ == key) return;
  // The word numbers start again from 0 here, so numbers obtained earlier no longer apply.
  texts_.clear();
  words_.clear();
  wordOf_.clear();
  key_ = key;
}

// The kind is not checked against the kept texts, so Follow() must come first with a key of that
// kind. The reference holds only until the texts are cleared or the vector grows.
const std::string& KeptValueTexts::Text(const CDigitalMap& map, int kind, int value) {
  const std::size_t i = static_cast<std::size_t>(value);
  if (texts_.size() <= i) {
    texts_.resize(i + 1);
    words_.resize(i + 1, -1);
  }
  std::string& text = texts_[i];
  if (text.empty()) {
    text = format_fixed(map.ValueAt(value).GetKDH(kind), 2);  // as "%3.2f"
    // The map's size before insertion is the next free number, and a known text keeps its own:
    // 1.25, 0.80, 1.25 get 0, 1, 0.
    words_[i] = wordOf_.try_emplace(text, static_cast<int>(wordOf_.size())).first->second;
  }
  return text;
}
