#pragma once

// A place in one of the model's lists (the polygon points, the averaging
// areas): the index of an entry, or none, past either end of the list.

class ListPosition {
 public:
  ListPosition() = default;
  explicit ListPosition(int index) : index_(index) {}

  bool IsNone() const { return index_ < 0; }
  explicit operator bool() const { return index_ >= 0; }
  int Index() const { return index_; }

  friend bool operator==(ListPosition, ListPosition) = default;

 private:
  int index_ = -1;
};
