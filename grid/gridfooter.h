// The floating footer of the program's grid: a panel along the grid's
// bottom edge that shows the grid's last row as a fixed row of computed
// column values (sum, average, count, minimum, maximum), or previews the
// current row (one column, or a template with column tags).
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "platform/ui/color.h"

namespace grid {

class TProStringGrid;

enum class TFooterStyle { fsFixedLastRow, fsColumnPreview, fsCustomPreview };

// Footer calculations kept in a footer cell's TCellProperties::FooterKind.
inline constexpr int kFooterNone = 0;
inline constexpr int kFooterSum = 1;
inline constexpr int kFooterAverage = 2;
inline constexpr int kFooterCount = 3;
inline constexpr int kFooterMinimum = 4;
inline constexpr int kFooterMaximum = 5;

class TFloatingFooter {
 public:
  explicit TFloatingFooter(TProStringGrid& grid) : grid_(grid) {}

  bool Visible() const { return visible_; }
  // Shows or hides the footer panel; the grid's footer row count and its
  // last-row footer mode follow.
  void SetVisible(bool value);
  TFooterStyle FooterStyle() const { return footerStyle_; }
  void SetFooterStyle(TFooterStyle value);
  int Column() const { return column_; }
  void SetColumn(int value);
  const QString& CustomTemplate() const { return customTemplate_; }
  void SetCustomTemplate(const QString& value);
  platform::ui::TColor Color() const { return color_; }
  void SetColor(platform::ui::TColor value);
  // The footer row's height: the grid's default row height.
  int RowHeight() const { return rowHeight_; }
  void SetRowHeight(int value) { rowHeight_ = value; }

 private:
  void RepaintPanel();

  TProStringGrid& grid_;
  bool visible_ = false;
  TFooterStyle footerStyle_ = TFooterStyle::fsFixedLastRow;
  int column_ = 0;
  QString customTemplate_;
  platform::ui::TColor color_ = platform::ui::clBtnFace;
  int rowHeight_ = 0;
};

// The panel the floating footer is shown in; the grid places it over the
// bottom of its client area.
class TFooterPanel : public QWidget {
 public:
  explicit TFooterPanel(TProStringGrid& grid);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // What paintEvent draws: the preview, or the footer row's cells.
  void Paint();

  TProStringGrid& grid_;
};

// `tmpl` with every "<#n>" tag replaced by columnText(n); a tag whose n is
// not a number is dropped, a "<#" without ">" is kept as text.
QString ExpandFooterTemplate(const QString& tmpl, const std::function<QString(int col)>& columnText);

}  // namespace grid
