/*
 * Checks that OpenURL passes only well-formed http, https and mailto links to the desktop,
 * whatever the case of the scheme or the blanks around the link. Every scheme tried is routed to a
 * catcher object, so a link that reaches QDesktopServices is recorded instead of starting a
 * program. Each case checks both the answer and that one link, or none, was caught.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include "platform/ui/openurl.h"

namespace platform::ui {
namespace {

// Stands in for the desktop's handlers, so no browser or mail program starts.
class LinkCatcher : public QObject {
  Q_OBJECT

 public:
  QStringList opened;

 public slots:
  void Open(const QUrl& url) { opened << url.toString(); }
};

// The schemes used in the cases below, so any link that gets through lands in LinkCatcher;
// TearDown removes the same list.
constexpr const char* kSchemes[] = {"http", "https", "mailto", "file", "ftp", "javascript", "smb", "x-shell"};

class OpenURLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // QDesktopServices calls the handler by slot name, so Open must stay a slot, which is why the
    // moc file is included at the end.
    for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, &catcher_, "Open");
  }
  void TearDown() override {
    for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
  }
  LinkCatcher catcher_;
};

TEST_F(OpenURLTest, PassesOnlyWebAndMailLinks) {
  const struct {
    const char* link;
    bool opened;
  } cases[] = {
      {"http://example.com/page", true},
      {"HTTPS://example.com/a?b=c", true},
      {"  https://example.com  ", true},
      {"mailto:someone@example.com", true},
      {"file:///etc/passwd", false},
      {"ftp://example.com/file", false},
      {"javascript:alert(1)", false},
      {"smb://server/share", false},
      {"x-shell:rm -rf /", false},
      {"www.example.com", false},
      {"/usr/bin/xterm", false},
      {"http://", false},
      {"mailto:", false},
      {"http://exa mple.com", false},
      {"", false},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so the count checked below belongs to this link alone.
    catcher_.opened.clear();
    EXPECT_EQ(OpenURL(c.link), c.opened) << c.link;
    EXPECT_EQ(catcher_.opened.size(), c.opened ? 1 : 0) << c.link;
  }
}

}  // namespace
}  // namespace platform::ui

#include "openurl_test.moc"
