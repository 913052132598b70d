/*
 * Implements the appearance objects of the styled menus. Each indexed colour pair is reached
 * through PairMember, which hands back a reference to one of two members, so one helper serves
 * both readers and writers and rejects any index but 0 and 1. Every Assign copies its base's
 * settings first and then, through dynamic_cast, its own fields only when the source is of the
 * same kind. Writers that change sizes or visibility ask the owner to measure the items again; the
 * mark-colour writers ask only for a repaint.
 */
#include "controls/menus/menuappearance.h"

#include <algorithm>
#include <string>

#include "platform/ui/menusystem.h"
#include "platform/ui/resources.h"

namespace controls::styledmenus {

using namespace platform::ui;

namespace {

constexpr int kSmallestIconBar = 16;

// One of an indexed colour pair: index 0 the first, 1 the second.
template <class Color>
Color& PairMember(Color& first, Color& second, int index) {
  if (index == 0) return first;
  if (index == 1) return second;
  // Any other index, such as 2 or -1, ends here; for 2 the message reads "Invalid property index
  // 2."
  throw EInvalidPropertyIndex(index);
}

// The screen menu font with only its colour changed, which the selected item starts with.
TFont SystemMenuFontIn(TColor color) {
  TFont font = ScreenMenuFont();
  font.Color = color;
  return font;
}

}  // namespace

EInvalidPropertyIndex::EInvalidPropertyIndex(int index)
    : platform::Exception("Invalid property index " + std::to_string(index) + ".") {}

// ---------------------------------------------------------------------------

TGradientBar::TGradientBar(TAppearanceOwner* owner)
    : TGradientBar(owner, 0xD8BDAF, clNone, TGradientDirection::gdVertical) {}

TGradientBar::TGradientBar(TAppearanceOwner* owner, TColor color, TColor colorTo, TGradientDirection direction)
    : owner_(owner), color_(color), colorTo_(colorTo), direction_(direction) {}

// In this const method the members are const, so the template binds Color to const TColor and the
// same helper yields a read-only reference.
TColor TGradientBar::GetColor(int index) const {
  return PairMember(color_, colorTo_, index);
}

// Unlike the icon-bar mark writers, this writer sends no refresh request.
void TGradientBar::SetColor(int index, TColor value) { PairMember(color_, colorTo_, index) = value; }

// owner_ is left as it is, so an assigned bar keeps reporting to its own styler.
void TGradientBar::Assign(const TGradientBar& source) {
  color_ = source.color_;
  colorTo_ = source.colorTo_;
  direction_ = source.direction_;
}

void TGradientBar::RequestRefresh(bool rebuild) const {
  // A bar made without an owner drops its requests.
  if (owner_) owner_->AppearanceChanged(rebuild);
}

// ---------------------------------------------------------------------------

TSeparator::TSeparator(TAppearanceOwner* owner)
    : TGradientBar(owner, 0x8F6D6E, clNone, TGradientDirection::gdHorizontal) {}

void TSeparator::Assign(const TGradientBar& source) {
  TGradientBar::Assign(source);
  // For a plain bar or a bar of another kind the cast yields null, and only the three base
  // settings are copied.
  if (const auto* separator = dynamic_cast<const TSeparator*>(&source)) {
    width_ = separator->width_;
    gradientType_ = separator->gradientType_;
    gradientWidth_ = separator->gradientWidth_;
    margin_ = separator->margin_;
  }
}

// ---------------------------------------------------------------------------

TBackground::TBackground(TAppearanceOwner* owner)
    : TGradientBar(owner, 0xFFFAFD, clNone, TGradientDirection::gdVertical) {}

void TBackground::Assign(const TGradientBar& source) {
  // Every setting goes across, the colours and margins included, so an
  // assigned background looks like its source.
  TGradientBar::Assign(source);
  if (const auto* background = dynamic_cast<const TBackground*>(&source)) {
    image_ = background->image_;
    position_ = background->position_;
    offsetX_ = background->offsetX_;
    offsetY_ = background->offsetY_;
    marginX_ = background->marginX_;
    marginY_ = background->marginY_;
  }
}

// ---------------------------------------------------------------------------

TIconBar::TIconBar(TAppearanceOwner* owner)
    : TGradientBar(owner, 0xFFF9F9, 0xBBA0A1, TGradientDirection::gdHorizontal) {
  // The mark colours are set after the base is built, replacing the 0 that TMarkColors starts
  // with.
  marks_.CheckColor = 0x6FC0FF;
  marks_.RadioColor = 0x6FC0FF;
}

TColor TIconBar::GetCheckColor(int index) const {
  return PairMember(marks_.CheckColor, marks_.CheckColorTo, index);
}

void TIconBar::SetCheckColor(int index, TColor value) {
  PairMember(marks_.CheckColor, marks_.CheckColorTo, index) = value;
  // false: a colour change needs a repaint but no new measuring.
  RequestRefresh(false);
}

TColor TIconBar::GetRadioColor(int index) const {
  return PairMember(marks_.RadioColor, marks_.RadioColorTo, index);
}

void TIconBar::SetRadioColor(int index, TColor value) {
  PairMember(marks_.RadioColor, marks_.RadioColorTo, index) = value;
  RequestRefresh(false);
}

void TIconBar::SetSize(int value) {
  // For example, 10 becomes 16 while 30 stays 30; the column width changes the item layout, hence
  // the rebuild.
  size_ = std::max(value, kSmallestIconBar);
  RequestRefresh(true);
}

void TIconBar::Assign(const TGradientBar& source) {
  TGradientBar::Assign(source);
  if (const auto* iconBar = dynamic_cast<const TIconBar*>(&source)) {
    // The whole mark struct goes across, borders and gradient directions included.
    marks_ = iconBar->marks_;
    size_ = iconBar->size_;
  }
}

// ---------------------------------------------------------------------------

TSelectedItem::TSelectedItem(TAppearanceOwner* owner)
    : TGradientBar(owner, 0xC2EEFF, clNone, TGradientDirection::gdVertical), font_(SystemMenuFontIn(clWindowText)) {
  marks_.CheckColor = 0x3E80FE;
  marks_.RadioColor = 0x3E80FE;
}

void TSelectedItem::Assign(const TGradientBar& source) {
  TGradientBar::Assign(source);
  if (const auto* selected = dynamic_cast<const TSelectedItem*>(&source)) {
    borderColor_ = selected->borderColor_;
    font_ = selected->font_;
    useSystemFont_ = selected->useSystemFont_;
    marks_ = selected->marks_;
  }
}

// ---------------------------------------------------------------------------

TRootItem::TRootItem(TAppearanceOwner* owner)
    : TGradientBar(owner, 0xE5D7D7, 0xF7F2F2, TGradientDirection::gdHorizontal), font_(ScreenMenuFont()) {}

void TRootItem::Assign(const TGradientBar& source) {
  TGradientBar::Assign(source);
  if (const auto* root = dynamic_cast<const TRootItem*>(&source)) {
    font_ = root->font_;
    useSystemFont_ = root->useSystemFont_;
    selectedColor_ = root->selectedColor_;
    selectedColorTo_ = root->selectedColorTo_;
    selectedDirection_ = root->selectedDirection_;
    selectedBorderColor_ = root->selectedBorderColor_;
    selectedTextColor_ = root->selectedTextColor_;
    hoverColor_ = root->hoverColor_;
    hoverColorTo_ = root->hoverColorTo_;
    hoverDirection_ = root->hoverDirection_;
    hoverBorderColor_ = root->hoverBorderColor_;
    hoverTextColor_ = root->hoverTextColor_;
  }
}

// ---------------------------------------------------------------------------

const QImage& TMenuGlyphs::Glyph(std::optional<QImage>& glyph, const char* resource) {
  // Loaded on the first read only; once loaded or set, an image is never read from resources
  // again. Being static and taking a reference to the mutable member lets the const getters fill
  // it.
  if (!glyph) glyph = LoadBitmapResource(QString::fromLatin1(resource));
  return *glyph;
}

void TMenuGlyphs::Assign(const TMenuGlyphs& source) {
  // Reading through the source's getters makes it load any glyph it has not loaded yet, so all
  // three are set here afterwards.
  subMenu_ = source.SubMenu();
  check_ = source.Check();
  radio_ = source.Radio();
}

// ---------------------------------------------------------------------------

TBarCaption::TBarCaption(TAppearanceOwner* owner) : owner_(owner) {
  font_.Name = "Tahoma";
  font_.Size = 14;
  font_.Color = clWhite;
  font_.Style = {TFontStyle::fsBold, TFontStyle::fsItalic};
}

void TBarCaption::Assign(const TBarCaption& source) {
  // The owner is not copied, as with the gradient bars.
  caption_ = source.caption_;
  font_ = source.font_;
  direction_ = source.direction_;
  shadowColor_ = source.shadowColor_;
  highlightColor_ = source.highlightColor_;
  depth_ = source.depth_;
  alignment_ = source.alignment_;
}

// ---------------------------------------------------------------------------

TSideBar::TSideBar(TAppearanceOwner* owner)
    : TBarCaption(owner), image_(std::make_unique<TBackground>(owner)), background_(std::make_unique<TBackground>(owner)) {}

void TSideBar::SetVisible(bool value) {
  visible_ = value;
  RequestRefresh(true);
}

void TSideBar::SetImage(const TBackground& value) {
  // The picture is copied into the object this side bar owns, so the pointer and that object's
  // owner stay as they were.
  image_->Assign(value);
  RequestRefresh(true);
}

void TSideBar::SetBackground(const TBackground& value) {
  background_->Assign(value);
  RequestRefresh(true);
}

void TSideBar::Assign(const TBarCaption& source) {
  TBarCaption::Assign(source);
  if (const auto* sideBar = dynamic_cast<const TSideBar*>(&source)) {
    visible_ = sideBar->visible_;
    visibleIn_ = sideBar->visibleIn_;
    // Both pictures are copied through TBackground::Assign into this bar's own objects; no object
    // is shared with the source.
    image_->Assign(*sideBar->image_);
    background_->Assign(*sideBar->background_);
    size_ = sideBar->size_;
    splitterColor_ = sideBar->splitterColor_;
    splitterColorTo_ = sideBar->splitterColorTo_;
    splitterWidth_ = sideBar->splitterWidth_;
    splitterMargin_ = sideBar->splitterMargin_;
    splitterGradientWidth_ = sideBar->splitterGradientWidth_;
    splitterGradientType_ = sideBar->splitterGradientType_;
    borderColor_ = sideBar->borderColor_;
  }
}

void TSideBar::RequestRefresh(bool rebuild) const {
  // TBarCaption is no TGradientBar, so the side bar reaches its owner through Owner() here;
  // without an owner the request is dropped.
  if (Owner()) Owner()->AppearanceChanged(rebuild);
}

}  // namespace controls::styledmenus
