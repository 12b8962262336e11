#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/draw_context.h"

namespace platform {

// Many small marks and short texts drawn in one call, in the order given:
// a layer of thousands of labels (the values of a map at every mesh node)
// that a backend may draw faster than one call each. The picture is the
// one fill_rect and text() would give called for each stamp in turn, the
// texts on a transparent background in the font of their entry.
struct StampSheet {
  // A piece of a word: the sheet's text `text` (itself no word), its
  // first cell's top-left corner `offset` pixels from the word's.
  struct Piece {
    int text = -1;
    Point offset;
  };
  // A text that stamps refer to by index: UTF-8 in a font; or a word, when
  // it has pieces: characters placed one by one, drawn as text() draws each
  // piece in turn (its own UTF-8 and font then only name it).
  struct Text {
    std::string utf8;
    Font font;
    std::vector<Piece> pieces;
  };
  // A filled rectangle (text -1: its top-left corner at `at`, `size`
  // pixels) or a text (its first cell's top-left corner at `at`).
  struct Stamp {
    Point at;
    int text = -1;
    Size size{};
    Rgb colour{};
  };

  std::vector<Text> texts;
  std::vector<Stamp> stamps;

  // A sheet drawn again and again unchanged (a layer kept between paints):
  // a backend may keep what it made of it for the next drawing at the same
  // place, which gives the same picture. Adding a stamp drops what it kept.
  bool kept = false;
  mutable std::shared_ptr<const void> backend_picture;

  void add_rect(Point at, Size size, Rgb colour) {
    backend_picture.reset();
    stamps.push_back({at, -1, size, colour});
  }
  // A word of pieces; returns its index.
  int add_word(std::string utf8, Font font, std::vector<Piece> pieces) {
    backend_picture.reset();
    texts.push_back({std::move(utf8), std::move(font), std::move(pieces)});
    return static_cast<int>(texts.size()) - 1;
  }
  // The text a piece stands for; null when it is out of range or a word.
  const Text* piece_text(const Piece& piece) const {
    if (piece.text < 0 || static_cast<std::size_t>(piece.text) >= texts.size()) return nullptr;
    const Text& text = texts[static_cast<std::size_t>(piece.text)];
    return text.pieces.empty() ? &text : nullptr;
  }
  void add_text(Point at, int text, Rgb colour) {
    backend_picture.reset();
    stamps.push_back({at, text, {}, colour});
  }
};

}  // namespace platform
