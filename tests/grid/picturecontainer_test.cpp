/*
 * Checks two picture stores: a container of named items and a cache of pictures. The container is
 * looked up by a capitalised name and replaced wholesale by SetItems. The cache is looked up by
 * the exact location each picture was loaded from. Pictures are filled from PNG bytes built in
 * memory through Load, so no file is read.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "grid/picturecontainer.h"
#include "platform/exception/exception.h"
#include "tests/grid/testpictures.h"

namespace grid {
namespace {

// Takes the bytes by value, so the buffer wraps a copy that stays alive until LoadFromStream
// returns.
void Load(THTMLPicture& picture, QByteArray bytes) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  picture.LoadFromStream(buffer);
}

TEST(PictureContainer, FindsAPictureByItsNameInCapitals) {
  TPictureContainer container;
  TPictureItem& logo = container.Items().Add();
  logo.SetName("Logo");
  Load(logo.Picture(), testpictures::MakePng(3, 3, Qt::red));
  TPictureItem& other = container.Items().Add();
  other.SetName("logo");  // a later item of the same name is never found
  EXPECT_EQ(&logo.Collection(), &container.Items());
  EXPECT_EQ(container.Items().Owner(), &container);

  // Only the capitalised key finds the item named Logo, and the first of the two matching items is
  // the one returned.
  EXPECT_EQ(container.FindPicture("LOGO"), &logo.Picture());
  EXPECT_EQ(container.FindPicture("Logo"), nullptr);  // callers pass capitals
  EXPECT_EQ(container.FindPicture("NONE"), nullptr);
}

TEST(PictureContainer, SettingItemsCopiesThem) {
  TPictureCollection source;
  TPictureItem& item = source.Add();
  item.SetName("A");
  item.SetTag(4);
  Load(item.Picture(), testpictures::MakePng(2, 6, Qt::blue));
  source.Add().SetName("Empty");

  TPictureContainer container;
  container.Items().Add().SetName("Old");
  // SetItems drops the existing Old item and copies both source items, so the count is two, not
  // three.
  container.SetItems(source);
  ASSERT_EQ(container.Items().Count(), 2);
  EXPECT_EQ(container.Items().Items(0).Tag(), 4);
  EXPECT_EQ(container.Items().Items(0).Picture().Height(), 6);
  // The copied picture is a separate object that still holds the same image, as its height of 6
  // shows.
  EXPECT_NE(&container.Items().Items(0).Picture(), &item.Picture());
  EXPECT_TRUE(container.Items().Items(1).Picture().Empty());
  EXPECT_THROW(container.Items().Items(2), platform::Exception);
  container.Items().Delete(0);
  EXPECT_EQ(container.Items().Items(0).Name(), "Empty");
}

TEST(PictureCache, FindsALocationExactlyAsItWasLoaded) {
  THTMLPictureCache cache;
  THTMLPicture& first = cache.AddPicture();
  first.SetAsynch(false);
  first.LoadFromURL("res://HtmlTestDot");
  THTMLPicture& second = cache.AddPicture();
  second.SetAsynch(false);
  second.LoadFromURL("http://example.com/a.png");
  EXPECT_EQ(cache.Count(), 2);
  EXPECT_EQ(cache.FindPicture("res://HtmlTestDot"), &first);
  EXPECT_EQ(cache.FindPicture("http://example.com/a.png"), &second);
  // Unlike the container, the cache compares locations exactly, so a change of case finds nothing.
  EXPECT_EQ(cache.FindPicture("RES://HTMLTESTDOT"), nullptr);
  EXPECT_EQ(&cache.Items(1), &second);
  EXPECT_THROW(cache.Items(2), platform::Exception);
}

}  // namespace
}  // namespace grid
