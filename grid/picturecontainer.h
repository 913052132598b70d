// Named pictures that mini-HTML text shows by name (`TPictureContainer`), and
// the pictures it has loaded from locations (`THTMLPictureCache`).
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "grid/htmlpicture.h"

namespace grid {

class TPictureCollection;
class TPictureContainer;

class TPictureItem {
 public:
  explicit TPictureItem(TPictureCollection& collection) : collection_(collection) {}

  THTMLPicture& Picture() { return picture_; }
  const THTMLPicture& Picture() const { return picture_; }
  // Copies `picture` into the item's own picture (see THTMLPicture::Assign).
  void SetPicture(const THTMLPicture& picture) { picture_.Assign(&picture); }
  const QString& Name() const { return name_; }
  void SetName(const QString& name) { name_ = name; }
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }
  TPictureCollection& Collection() const { return collection_; }

 private:
  TPictureCollection& collection_;
  THTMLPicture picture_;
  QString name_;
  int tag_ = 0;
};

class TPictureCollection {
 public:
  explicit TPictureCollection(TPictureContainer* owner = nullptr) : owner_(owner) {}
  TPictureCollection(const TPictureCollection&) = delete;
  TPictureCollection& operator=(const TPictureCollection&) = delete;

  TPictureContainer* Owner() const { return owner_; }
  int Count() const { return static_cast<int>(items_.size()); }
  // Throws platform::Exception "List index out of bounds (i)" outside the list.
  TPictureItem& Items(int index) const;
  TPictureItem& Add();
  void Delete(int index);
  void Clear() { items_.clear(); }
  // Replaces the items by copies of `source`'s (name, tag and picture).
  void Assign(const TPictureCollection& source);

 private:
  TPictureContainer* owner_;
  std::vector<std::unique_ptr<TPictureItem>> items_;
};

class TPictureContainer : public QObject {
 public:
  explicit TPictureContainer(QObject* owner = nullptr) : QObject(owner), items_(this) {}

  TPictureCollection& Items() { return items_; }
  void SetItems(const TPictureCollection& items) { items_.Assign(items); }
  // The picture of the first item whose name, in capitals, is `name`
  // (callers pass capitals); null when none.
  THTMLPicture* FindPicture(const QString& name) const;

 private:
  TPictureCollection items_;
};

// The pictures mini-HTML text loaded from locations; it owns them.
class THTMLPictureCache {
 public:
  int Count() const { return static_cast<int>(pictures_.size()); }
  // Throws platform::Exception "List index out of bounds (i)" outside the list.
  THTMLPicture& Items(int index) const;
  // A new empty picture held by the cache.
  THTMLPicture& AddPicture();
  // The first picture loaded from exactly `location`; null when none.
  THTMLPicture* FindPicture(const QString& location) const;

 private:
  std::vector<std::unique_ptr<THTMLPicture>> pictures_;
};

}  // namespace grid
