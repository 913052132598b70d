/*
 * Three owning lists. The items of a picture collection and the pictures of a cache are each held
 * by unique_ptr, so references from Items and Add stay valid as the vector grows, until Delete,
 * Clear or the owner goes. A container looks its pictures up by upper-cased item name, and the
 * cache by exact location.
 */
#include "grid/picturecontainer.h"

#include "platform/exception/exception.h"

namespace grid {
namespace {

[[noreturn]] void OutOfBounds(int index) {
  throw platform::Exception("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace

TPictureItem& TPictureCollection::Items(int index) const {
  if (index < 0 || index >= Count()) OutOfBounds(index);
  return *items_[static_cast<std::size_t>(index)];
}

TPictureItem& TPictureCollection::Add() {
  items_.push_back(std::make_unique<TPictureItem>(*this));
  return *items_.back();
}

void TPictureCollection::Delete(int index) {
  if (index < 0 || index >= Count()) OutOfBounds(index);
  items_.erase(items_.begin() + index);
}

void TPictureCollection::Assign(const TPictureCollection& source) {
  // Without this, Clear would empty the source before anything is copied.
  if (&source == this) return;
  Clear();
  for (const auto& from : source.items_) {
    TPictureItem& item = Add();
    item.SetName(from->Name());
    item.SetTag(from->Tag());
    item.SetPicture(from->Picture());
  }
}

THTMLPicture* TPictureContainer::FindPicture(const QString& name) const {
  for (int i = 0; i < items_.Count(); ++i) {
    TPictureItem& item = items_.Items(i);
    // Only the item's name is upper-cased; `name` is compared as given, so it must be in capitals
    // to match.
    if (item.Name().toUpper() == name) return &item.Picture();
  }
  return nullptr;
}

THTMLPicture& THTMLPictureCache::Items(int index) const {
  if (index < 0 || index >= Count()) OutOfBounds(index);
  return *pictures_[static_cast<std::size_t>(index)];
}

THTMLPicture& THTMLPictureCache::AddPicture() {
  pictures_.push_back(std::make_unique<THTMLPicture>());
  return *pictures_.back();
}

THTMLPicture* THTMLPictureCache::FindPicture(const QString& location) const {
  for (const auto& picture : pictures_)
    if (picture->Location() == location) return picture.get();
  return nullptr;
}

}  // namespace grid
