#pragma once
// A loader shows one picture or component in its box, chosen by address: a package item ("ui://" with
// the ids or "ui://Package/Item"; an image item shows its texture, a component or button item a new
// object of it), or any other text, an asset path that the host's external loader turns into a texture
// (the resource facade: a bundle, or a project file in development mode). A texture may also be given
// directly. What is shown is placed in the box by the fill mode and the alignment, and shows only inside
// the box:
//   None       the content's own size;
//   Fit        scaled, keeping its shape, until it just fits inside the box (bars left over);
//   Fill       scaled, keeping its shape, until it covers the box (what overhangs is cut off);
//   Stretch    the box's size on each axis;
//   FitWidth   scaled, keeping its shape, to the box's width;
//   FitHeight  scaled, keeping its shape, to the box's height.
// shrinkOnly keeps the scaling modes from making the content larger than it is. With autoSize the box
// takes the content's own size instead. A component is sized to its place (its own layout follows);
// pictures are scaled when drawn. An address that names nothing is logged once a setting and shows
// nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "paneui/component.h"
#include "scenix/asset_types.h"

namespace paneui {

enum class LoaderFill { None, Fit, Fill, Stretch, FitWidth, FitHeight };
enum class AlignH { Left, Center, Right };
enum class AlignV { Top, Middle, Bottom };

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
};

// Where content of `width` x `height` lies in a box of `boxWidth` x `boxHeight` (box coordinates; it may
// overhang the box).
Rect PlaceContent(LoaderFill fill, bool shrinkOnly, AlignH align, AlignV verticalAlign, float width, float height,
                  float boxWidth, float boxHeight);

class UILoader final : public UIComponent {
 public:
  // Asset path to texture; null when there is none.
  using ExternalLoader = std::function<std::shared_ptr<scenix::Texture>(const std::string& path)>;
  static void SetExternalLoader(ExternalLoader loader);

  const std::string& url() const { return url_; }
  // "" shows nothing.
  void SetUrl(const std::string& url);
  // Shows a texture (from a bundle, a package item, anywhere); the address becomes "".
  void SetTexture(std::shared_ptr<scenix::Texture> texture);
  const std::shared_ptr<scenix::Texture>& texture() const { return texture_; }
  // The component shown, or null.
  const std::shared_ptr<UIObject>& content() const { return content_; }

  LoaderFill fill() const { return fill_; }
  void SetFill(LoaderFill fill);
  bool shrinkOnly() const { return shrinkOnly_; }
  void SetShrinkOnly(bool shrinkOnly);
  AlignH align() const { return align_; }
  void SetAlign(AlignH align);
  AlignV verticalAlign() const { return verticalAlign_; }
  void SetVerticalAlign(AlignV align);
  bool autoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

  // Where the content lies in the loader; empty when nothing shows.
  Rect contentRect() const { return contentRect_; }
  // The part of the texture that shows (texture pixels) and where it is drawn (loader coordinates,
  // inside the box); none without a texture or when nothing of it is inside.
  struct ImagePart {
    Rect source;
    Rect target;
  };
  std::optional<ImagePart> VisibleImage() const;

  void Dispose() override;

 protected:
  void OnSizeChanged() override { Place(); }

 private:
  void Clear();
  void ShowItem(const std::shared_ptr<PackageItem>& item);
  void Place();

  std::string url_;
  std::shared_ptr<scenix::Texture> texture_;
  std::shared_ptr<UIObject> content_;
  float contentWidth_ = 0, contentHeight_ = 0;  // the content's own size
  Rect contentRect_;
  LoaderFill fill_ = LoaderFill::None;
  bool shrinkOnly_ = false;
  AlignH align_ = AlignH::Left;
  AlignV verticalAlign_ = AlignV::Top;
  bool autoSize_ = false;
  bool placing_ = false;  // autoSize resizes the box from inside Place
};

}  // namespace paneui
