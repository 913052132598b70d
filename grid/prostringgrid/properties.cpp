// The settings of TProStringGrid that are read and written as they are
// stored, and the objects it owns.
#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"

namespace grid {

// ---------------------------------------------------------------- counts and fixed settings

int TProStringGrid::FixedRowHeight() const { return d_->fixedRowHeight_; }
// Unlike SetFixedFooters and SetFixedRightCols below, this setter assigns the field directly and
// does not go through SetAndRepaint, so any redraw after a height change has to come from
// elsewhere.
void TProStringGrid::SetFixedRowHeight(int value) { d_->fixedRowHeight_ = value; }
int TProStringGrid::FixedFooters() const { return d_->fixedFooters_; }
// The count goes through SetAndRepaint on the private object, the path most visual setters in this
// file share; no range check is made, so zero or negative values are stored as given.
void TProStringGrid::SetFixedFooters(int value) { d_->SetAndRepaint(d_->fixedFooters_, value); }
int TProStringGrid::FixedRightCols() const { return d_->fixedRightCols_; }
// This is the same SetAndRepaint path as the footer count, with no check against the column count.
void TProStringGrid::SetFixedRightCols(int value) { d_->SetAndRepaint(d_->fixedRightCols_, value); }
// FixedRowAlways and FixedColAlways are plain flags that are read and written as stored, with no
// side effect in this file.
bool TProStringGrid::FixedRowAlways() const { return d_->fixedRowAlways_; }
void TProStringGrid::SetFixedRowAlways(bool value) { d_->fixedRowAlways_ = value; }
bool TProStringGrid::FixedColAlways() const { return d_->fixedColAlways_; }
void TProStringGrid::SetFixedColAlways(bool value) { d_->fixedColAlways_ = value; }

// ---------------------------------------------------------------- typed cell values

bool TProStringGrid::ShowNonPositive() const { return d_->showNonPositive_; }
// This is a direct store with no SetAndRepaint call, so toggling it does not by itself trigger any
// of the work SetAndRepaint does.
void TProStringGrid::SetShowNonPositive(bool value) { d_->showNonPositive_ = value; }

// ---------------------------------------------------------------- header texts

const QStringList& TProStringGrid::ColumnHeaders() const { return d_->columnHeaders_; }
// Both header lists come back as const references into the private object, so a caller holding one
// sees later changes and must not keep it past the grid's lifetime.
const QStringList& TProStringGrid::RowHeaders() const { return d_->rowHeaders_; }

// ---------------------------------------------------------------- update lock

void TProStringGrid::ResetUpdate() { d_->updateCount_ = 0; }
// This reports the raw counter; ResetUpdate above sets it straight to zero whatever its depth, so
// any nesting it was tracking is discarded at once.
int TProStringGrid::UpdateCount() const { return d_->updateCount_; }

// ---------------------------------------------------------------- delimited text files and worksheets

QChar TProStringGrid::Delimiter() const { return d_->delimiter_; }
// Any QChar is accepted, with no check against quote or line-break characters.
void TProStringGrid::SetDelimiter(QChar value) { d_->delimiter_ = value; }
// The file-related flags from here to QuoteMultiLineCells are plain stored booleans; this file
// only reads and writes them.
bool TProStringGrid::FixedCellsInFiles() const { return d_->fixedCellsInFiles_; }
void TProStringGrid::SetFixedCellsInFiles(bool value) { d_->fixedCellsInFiles_ = value; }
bool TProStringGrid::TildeLineBreaks() const { return d_->tildeLineBreaks_; }
void TProStringGrid::SetTildeLineBreaks(bool value) { d_->tildeLineBreaks_ = value; }
bool TProStringGrid::QuoteMultiLineCells() const { return d_->quoteMultiLineCells_; }
void TProStringGrid::SetQuoteMultiLineCells(bool value) { d_->quoteMultiLineCells_ = value; }
// Both hint getters return the pointer held in the private object as is; they neither create a
// window nor pass ownership to the caller.
THTMLHintWindow* TProStringGrid::SizingHintWindow() const { return d_->sizingHint_; }
TCellHintWindow* TProStringGrid::CellHintWindow() const { return d_->cellHint_; }
// The panning state has no setter in this file, so outside code can only read it.
bool TProStringGrid::Panning() const { return d_->panning_; }
// This returns the cellSelect_ member under another name, as a const reference that stays tied to
// the grid.
const TIntList& TProStringGrid::DisjunctCells() const { return d_->cellSelect_; }

// ---------------------------------------------------------------- in-place editing

TEditorType TProStringGrid::EditorType() const { return d_->editorType_; }
bool TProStringGrid::EditorShown() const { return d_->editorShown_; }
// The text saved when editing began comes back by const reference, so it changes if the grid
// stores new text later.
const QString& TProStringGrid::SavedEditText() const { return d_->editOldText_; }
// TypedStartChar and EditorShown are read-only here; nothing in this file writes them.
QChar TProStringGrid::TypedStartChar() const { return d_->typedStartChar_; }
int TProStringGrid::DefaultComboIndex() const { return d_->defaultComboIndex_; }
// The index is stored without any check against the items of a combo editor.
void TProStringGrid::SetDefaultComboIndex(int value) { d_->defaultComboIndex_ = value; }
TEditLink* TProStringGrid::EditLink() const { return d_->editLink_; }
// Only the pointer is stored; nothing here deletes the previous link or copies the new one.
void TProStringGrid::SetEditLink(TEditLink* value) { d_->editLink_ = value; }

// ---------------------------------------------------------------- footer, column values, auto-size

TFloatingFooter& TProStringGrid::FloatingFooter() { return d_->floatingFooter_; }
// AutoSizeGrowOnly is a plain stored flag with no resize done on change.
bool TProStringGrid::AutoSizeGrowOnly() const { return d_->autoSizeGrowOnly_; }
void TProStringGrid::SetAutoSizeGrowOnly(bool value) { d_->autoSizeGrowOnly_ = value; }

// ---------------------------------------------------------------- cell text hooks

bool TProStringGrid::CopyDisplayedText() const { return d_->copyDisplayedText_; }
// CopyDisplayedText and CopyWithTags are plain stored flags; setting them has no immediate effect
// in this file.
void TProStringGrid::SetCopyDisplayedText(bool value) { d_->copyDisplayedText_ = value; }
bool TProStringGrid::CopyWithTags() const { return d_->copyWithTags_; }
void TProStringGrid::SetCopyWithTags(bool value) { d_->copyWithTags_ = value; }

// ---------------------------------------------------------------- bounds

void TProStringGrid::SetSuppressRepaint(bool value) { d_->suppressRepaint_ = value; }

// ---------------------------------------------------------------- option objects

TPrintSettings& TProStringGrid::PrintSettings() { return d_->printSettings_; }
// Each option-object getter from here to PictureCache returns a mutable reference into the private
// object, so callers edit the grid's own instance directly and no repaint is triggered by these
// calls.
THTMLSettings& TProStringGrid::HTMLSettings() { return d_->htmlSettings_; }
TSortSettings& TProStringGrid::SortSettings() { return d_->sortSettings_; }
TDragDropSettings& TProStringGrid::DragDropSettings() { return d_->dragDropSettings_; }
TControlLook& TProStringGrid::ControlLook() { return d_->controlLook_; }
TNavigation& TProStringGrid::Navigation() { return d_->navigation_; }
TColumnSize& TProStringGrid::ColumnSize() { return d_->columnSize_; }
TCellNode& TProStringGrid::CellNode() { return d_->cellNode_; }
TBands& TProStringGrid::Bands() { return d_->bands_; }
TSizeWhileTyping& TProStringGrid::SizeWhileTyping() { return d_->sizeWhileTyping_; }
TMouseActions& TProStringGrid::MouseActions() { return d_->mouseActions_; }
TBackGround& TProStringGrid::BackGround() { return d_->backGround_; }
TFilter& TProStringGrid::Filter() { return d_->filter_; }
// HiddenRows is the one store in this group given out as const, so callers can inspect hidden rows
// but not change them through this getter.
const THiddenRowStore& TProStringGrid::HiddenRows() const { return d_->hiddenRows_; }
TSortIndexList& TProStringGrid::SortIndexes() { return d_->sortIndexes_; }
THTMLPictureCache& TProStringGrid::PictureCache() { return d_->pictureCache_; }
// Direction is used as an index into arrows_ with no check here, so callers must pass an index
// that arrows_ holds.
TArrowWindow* TProStringGrid::ArrowWindow(int direction) const { return d_->arrows_.at(direction); }
// Both this getter and FooterPanel return stored pointers without creating the objects.
TPopupButton* TProStringGrid::ColumnDragButton() const { return d_->columnDragButton_; }
TFooterPanel* TProStringGrid::FooterPanel() const { return d_->footerPanel_; }

// ---------------------------------------------------------------- look

TGridLook TProStringGrid::Look() const { return d_->look_; }
// The look goes through SetAndRepaint like the other visual settings in this section.
void TProStringGrid::SetLook(TGridLook value) { d_->SetAndRepaint(d_->look_, value); }
bool TProStringGrid::Flat() const { return d_->flat_; }
const TFont& TProStringGrid::FixedFont() const { return d_->fixedFont_; }
// The font is taken by const reference and handed to SetAndRepaint together with the stored font
// field.
void TProStringGrid::SetFixedFont(const TFont& value) { d_->SetAndRepaint(d_->fixedFont_, value); }
bool TProStringGrid::ActiveCellShow() const { return d_->activeCellShow_; }
void TProStringGrid::SetActiveCellShow(bool value) { d_->SetAndRepaint(d_->activeCellShow_, value); }
platform::ui::TColor TProStringGrid::ActiveCellColor() const { return d_->activeCellColor_; }
void TProStringGrid::SetActiveCellColor(platform::ui::TColor value) { d_->SetAndRepaint(d_->activeCellColor_, value); }
const TFont& TProStringGrid::ActiveCellFont() const { return d_->activeCellFont_; }
void TProStringGrid::SetActiveCellFont(const TFont& value) { d_->SetAndRepaint(d_->activeCellFont_, value); }
platform::ui::TColor TProStringGrid::SelectionColor() const { return d_->selectionColor_; }
void TProStringGrid::SetSelectionColor(platform::ui::TColor value) { d_->SetAndRepaint(d_->selectionColor_, value); }
platform::ui::TColor TProStringGrid::SelectionTextColor() const { return d_->selectionTextColor_; }
// The selection text colour uses the same SetAndRepaint path, only split over several lines.
void TProStringGrid::SetSelectionTextColor(platform::ui::TColor value) {
  d_->SetAndRepaint(d_->selectionTextColor_, value);
}
bool TProStringGrid::SelectionRectangle() const { return d_->selectionRectangle_; }
void TProStringGrid::SetSelectionRectangle(bool value) { d_->SetAndRepaint(d_->selectionRectangle_, value); }
bool TProStringGrid::SelectionResizer() const { return d_->selectionResizer_; }
void TProStringGrid::SetSelectionResizer(bool value) { d_->SetAndRepaint(d_->selectionResizer_, value); }
// ShowSelection has no setter in this file.
bool TProStringGrid::ShowSelection() const { return d_->showSelection_; }
bool TProStringGrid::HideFocusRect() const { return d_->hideFocusRect_; }
void TProStringGrid::SetHideFocusRect(bool value) { d_->SetAndRepaint(d_->hideFocusRect_, value); }
platform::ui::TColor TProStringGrid::URLColor() const { return d_->urlColor_; }
void TProStringGrid::SetURLColor(platform::ui::TColor value) { d_->SetAndRepaint(d_->urlColor_, value); }
bool TProStringGrid::URLShow() const { return d_->urlShow_; }
void TProStringGrid::SetURLShow(bool value) { d_->SetAndRepaint(d_->urlShow_, value); }
bool TProStringGrid::URLFull() const { return d_->urlFull_; }
void TProStringGrid::SetURLFull(bool value) { d_->SetAndRepaint(d_->urlFull_, value); }
bool TProStringGrid::URLEdit() const { return d_->urlEdit_; }
// Unlike the other URL settings, URLEdit is stored directly without SetAndRepaint, since it is not
// one of the drawing settings grouped with them.
void TProStringGrid::SetURLEdit(bool value) { d_->urlEdit_ = value; }
// VAlignment, VAlignFlag and WordWrap are read-only here, and this file keeps nothing that ties
// the flag value to the alignment.
TVAlignment TProStringGrid::VAlignment() const { return d_->vAlignment_; }
unsigned TProStringGrid::VAlignFlag() const { return d_->vAlignFlag_; }
bool TProStringGrid::WordWrap() const { return d_->wordWrap_; }
bool TProStringGrid::Multilinecells() const { return d_->multilineCells_; }
// Multi-line cells, enhanced text size, number alignment, HTML and literal text all go through
// SetAndRepaint.
void TProStringGrid::SetMultilinecells(bool value) { d_->SetAndRepaint(d_->multilineCells_, value); }
bool TProStringGrid::EnhTextSize() const { return d_->enhTextSize_; }
void TProStringGrid::SetEnhTextSize(bool value) { d_->SetAndRepaint(d_->enhTextSize_, value); }
bool TProStringGrid::AutoNumAlign() const { return d_->autoNumAlign_; }
void TProStringGrid::SetAutoNumAlign(bool value) { d_->SetAndRepaint(d_->autoNumAlign_, value); }
bool TProStringGrid::EnableHTML() const { return d_->enableHTML_; }
void TProStringGrid::SetEnableHTML(bool value) { d_->SetAndRepaint(d_->enableHTML_, value); }
bool TProStringGrid::LiteralCellText() const { return d_->literalCellText_; }
void TProStringGrid::SetLiteralCellText(bool value) { d_->SetAndRepaint(d_->literalCellText_, value); }
// The image list and picture container come back as the stored pointers, with no setter in this
// file.
platform::ui::TImageList* TProStringGrid::GridImages() const { return d_->gridImages_; }
TPictureContainer* TProStringGrid::PictureContainer() const { return d_->pictureContainer_; }
// The row indicator image is returned by const reference to the stored QImage.
const QImage& TProStringGrid::RowIndicator() const { return d_->rowIndicator_; }
QChar TProStringGrid::PasswordChar() const { return d_->passwordChar_; }
// TextMargin, CommentColor, ZoomDelta, GridThemed and BlinkOn are read-only in this file; nothing
// here changes them.
platform::ui::TPoint TProStringGrid::TextMargin() const { return d_->textMargin_; }
platform::ui::TColor TProStringGrid::CommentColor() const { return d_->commentColor_; }
int TProStringGrid::ZoomDelta() const { return d_->zoomDelta_; }
bool TProStringGrid::GridThemed() const { return d_->gridThemed_; }
bool TProStringGrid::BlinkOn() const { return d_->blinkOn_; }

// ---------------------------------------------------------------- behaviour switches

bool TProStringGrid::Hovering() const { return d_->hovering_; }
// Every behaviour switch in this section is stored directly with no SetAndRepaint call, so a
// change takes effect only when other code next reads the field.
void TProStringGrid::SetHovering(bool value) { d_->hovering_ = value; }
bool TProStringGrid::EnableBlink() const { return d_->enableBlink_; }
void TProStringGrid::SetEnableBlink(bool value) { d_->enableBlink_ = value; }
bool TProStringGrid::EnableWheel() const { return d_->enableWheel_; }
void TProStringGrid::SetEnableWheel(bool value) { d_->enableWheel_ = value; }
bool TProStringGrid::IntelliZoom() const { return d_->intelliZoom_; }
void TProStringGrid::SetIntelliZoom(bool value) { d_->intelliZoom_ = value; }
TIntelliPan TProStringGrid::IntelliPan() const { return d_->intelliPan_; }
void TProStringGrid::SetIntelliPan(TIntelliPan value) { d_->intelliPan_ = value; }
// WheelScrollLines has no setter here.
int TProStringGrid::WheelScrollLines() const { return d_->wheelScrollLines_; }
platform::ui::TColor TProStringGrid::HintColor() const { return d_->hintColor_; }
void TProStringGrid::SetHintColor(platform::ui::TColor value) { d_->hintColor_ = value; }
bool TProStringGrid::HintShowCells() const { return d_->hintShowCells_; }
void TProStringGrid::SetHintShowCells(bool value) { d_->hintShowCells_ = value; }
bool TProStringGrid::HintShowLargeText() const { return d_->hintShowLargeText_; }
void TProStringGrid::SetHintShowLargeText(bool value) { d_->hintShowLargeText_ = value; }
bool TProStringGrid::HintShowSizing() const { return d_->hintShowSizing_; }
void TProStringGrid::SetHintShowSizing(bool value) { d_->hintShowSizing_ = value; }
bool TProStringGrid::HTMLHint() const { return d_->htmlHint_; }
void TProStringGrid::SetHTMLHint(bool value) { d_->htmlHint_ = value; }
bool TProStringGrid::AnchorHint() const { return d_->anchorHint_; }
void TProStringGrid::SetAnchorHint(bool value) { d_->anchorHint_ = value; }
// The decimal-separator flag is stored as given; this file does not use it to convert any value.
bool TProStringGrid::ExcelStyleDecimalSeparator() const { return d_->excelStyleDecimalSeparator_; }
void TProStringGrid::SetExcelStyleDecimalSeparator(bool value) { d_->excelStyleDecimalSeparator_ = value; }
bool TProStringGrid::EditWithTags() const { return d_->editWithTags_; }
void TProStringGrid::SetEditWithTags(bool value) { d_->editWithTags_ = value; }
bool TProStringGrid::EnhRowColMove() const { return d_->enhRowColMove_; }
void TProStringGrid::SetEnhRowColMove(bool value) { d_->enhRowColMove_ = value; }
bool TProStringGrid::OemConvert() const { return d_->oemConvert_; }
void TProStringGrid::SetOemConvert(bool value) { d_->oemConvert_ = value; }
// MaxEditLength is read-only in this file.
int TProStringGrid::MaxEditLength() const { return d_->maxEditLength_; }
bool TProStringGrid::Lookup() const { return d_->lookup_; }
void TProStringGrid::SetLookup(bool value) { d_->lookup_ = value; }
bool TProStringGrid::LookupCaseSensitive() const { return d_->lookupCaseSensitive_; }
void TProStringGrid::SetLookupCaseSensitive(bool value) { d_->lookupCaseSensitive_ = value; }
bool TProStringGrid::LookupHistory() const { return d_->lookupHistory_; }
void TProStringGrid::SetLookupHistory(bool value) { d_->lookupHistory_ = value; }
const QStringList& TProStringGrid::LookupItems() const { return d_->lookupItems_; }
// The assignment replaces the whole lookup list rather than merging with the old items.
void TProStringGrid::SetLookupItems(const QStringList& value) { d_->lookupItems_ = value; }
const QString& TProStringGrid::FloatFormat() const { return d_->floatFormat_; }
// The format string is stored without validation; an empty string is kept as is.
void TProStringGrid::SetFloatFormat(const QString& value) { d_->floatFormat_ = value; }
// FilterActive, AutoSize and IntegralHeight can only be read from this file.
bool TProStringGrid::FilterActive() const { return d_->filterActive_; }
bool TProStringGrid::AutoSize() const { return d_->autoSize_; }
bool TProStringGrid::IntegralHeight() const { return d_->integralHeight_; }
bool TProStringGrid::SizeWithForm() const { return d_->sizeWithForm_; }
void TProStringGrid::SetSizeWithForm(bool value) { d_->sizeWithForm_ = value; }
platform::ui::TCursor TProStringGrid::Cursor() const { return d_->cursor_; }
// The checker is a stored pointer; the setter neither takes a copy nor releases the previous one.
TProStringGridCheck* TProStringGrid::CellChecker() const { return d_->cellChecker_; }
void TProStringGrid::SetCellChecker(TProStringGridCheck* value) { d_->cellChecker_ = value; }

// ---------------------------------------------------------------- scroll bars

TScrollType TProStringGrid::ScrollType() const { return d_->scrollType_; }
// ScrollType, ScrollColor, ScrollWidth and ScrollProportional are read-only here.
platform::ui::TColor TProStringGrid::ScrollColor() const { return d_->scrollColor_; }
int TProStringGrid::ScrollWidth() const { return d_->scrollWidth_; }
bool TProStringGrid::ScrollProportional() const { return d_->scrollProportional_; }
TScrollHintType TProStringGrid::ScrollHints() const { return d_->scrollHints_; }
// Scroll hints and scroll synch are plain stores with no redraw or scroll update done on change.
void TProStringGrid::SetScrollHints(TScrollHintType value) { d_->scrollHints_ = value; }
bool TProStringGrid::ScrollSynch() const { return d_->scrollSynch_; }
void TProStringGrid::SetScrollSynch(bool value) { d_->scrollSynch_ = value; }

// ---------------------------------------------------------------- hidden columns and rows, filter, nodes

int TProStringGrid::HiddenRowCount() const { return static_cast<int>(d_->hiddenRows_.size()); }

// ---------------------------------------------------------------- sorting, row and column operations

const std::vector<int>& TProStringGrid::MergeColumns() const { return d_->mergeColumns_; }

// ---------------------------------------------------------------- incremental search

QString& TProStringGrid::SearchText() { return d_->searchText_; }

// ---------------------------------------------------------------- header rows

bool TProStringGrid::Private::HeaderRowWithoutData(int row) const {
  // The result is true only when the row lies inside the header band and the grid has no more rows
  // than that band. For example, with headerRowsWithoutData_ at 2 and RowCount 2, row 1 gives
  // true; once RowCount reaches 3, every row gives false. With the count at 0, only a negative row
  // could pass the first test.
  return row < headerRowsWithoutData_ && owner.RowCount() <= headerRowsWithoutData_;
}

}  // namespace grid
