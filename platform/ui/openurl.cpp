/*
 * Parses the trimmed link strictly and passes it to QDesktopServices only if it is an absolute
 * http or https link with a host, or a mailto link with an address.
 */
#include "platform/ui/openurl.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform::ui {
namespace {

bool IsOpenable(const QUrl& url) {
  if (!url.isValid() || url.isRelative()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == "http" || scheme == "https") return !url.host().isEmpty();
  if (scheme == "mailto") return !url.path().isEmpty();
  return false;
}

}  // namespace

bool OpenURL(const QString& link) {
  const QUrl url(link.trimmed(), QUrl::StrictMode);
  if (!IsOpenable(url)) return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace platform::ui
