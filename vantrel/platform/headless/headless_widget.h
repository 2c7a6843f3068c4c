#pragma once
// The common part of every headless widget: its plain state (name, geometry,
// flags, tool tip, pointer), its place in the tree of windows, the shared
// keyboard focus, and the user actions every widget takes (keys). Each
// headless widget is HeadlessWidget<its interface> plus its own model.

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "vantrel/core/error.h"
#include "vantrel/platform/headless/headless_desktop.h"
#include "vantrel/platform/widget.h"

namespace vantrel::platform::headless {

struct ChildList;

// A node of the headless window tree. Children register with their container
// and leave when destroyed; a container that dies first leaves its children
// without a parent, never with a dangling one.
class HeadlessNode {
 public:
  HeadlessNode(std::shared_ptr<HeadlessDesktop> desktop, Container* parent, std::string name);
  virtual ~HeadlessNode();
  HeadlessNode(const HeadlessNode&) = delete;
  HeadlessNode& operator=(const HeadlessNode&) = delete;

  virtual Widget& AsWidget() = 0;
  virtual const Widget& AsWidget() const = 0;

  const std::string& NodeName() const { return name_; }
  HeadlessNode* Parent() const;
  std::vector<HeadlessNode*> Children() const;

  // Visible and enabled, and so are all its containers: the user can reach it.
  bool TakesUserInput() const;

  // The first descendant with that name, depth first in creation order.
  HeadlessNode* FindDescendant(std::string_view name) const;
  // The descendant as a given headless type; a test helper that throws
  // std::logic_error when there is no such widget.
  template <class T>
  T& Find(std::string_view name) const {
    auto* typed = dynamic_cast<T*>(FindDescendant(name));
    if (!typed) throw std::logic_error("no headless widget named " + std::string(name) + " of that type");
    return *typed;
  }

 protected:
  // Containers call this in their constructor, before any child is created.
  void AcceptChildren();
  HeadlessDesktop& Desktop() const { return *desktop_; }
  const std::shared_ptr<HeadlessDesktop>& SharedDesktop() const { return desktop_; }

 private:
  std::shared_ptr<HeadlessDesktop> desktop_;
  std::string name_;
  std::weak_ptr<ChildList> parentList_;
  std::shared_ptr<ChildList> children_;
};

struct ChildList {
  HeadlessNode* owner = nullptr;
  std::vector<HeadlessNode*> nodes;
};

template <class Interface>
class HeadlessWidget : public Interface, public HeadlessNode {
 public:
  HeadlessWidget(std::shared_ptr<HeadlessDesktop> desktop, Container* parent, std::string name)
      : HeadlessNode(std::move(desktop), parent, std::move(name)) {}

  Widget& AsWidget() override { return *this; }
  const Widget& AsWidget() const override { return *this; }

  const std::string& Name() const override { return NodeName(); }

  TwipsRect Geometry() const override { return geometry_; }
  void Move(const TwipsRect& geometry) override {
    if (geometry.width < 0 || geometry.height < 0) throw Error(errnum::kInvalidPropertyValue);
    geometry_ = geometry;
  }

  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override {
    visible_ = visible;
    Desktop().CheckFocus();
  }
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override {
    enabled_ = enabled;
    Desktop().CheckFocus();
  }

  void SetFocus() override {
    if (TakesUserInput()) Desktop().MoveFocus(this);
  }
  bool HasFocus() const override { return Desktop().Focused() == this; }

  std::string ToolTipText() const override { return toolTip_; }
  void SetToolTipText(const std::string& text) override { toolTip_ = text; }
  MousePointer Pointer() const override { return pointer_; }
  void SetPointer(MousePointer pointer) override { pointer_ = pointer; }

  ScreenPoint ScreenOrigin() const override {
    ScreenPoint origin{ToPixels(geometry_.left), ToPixels(geometry_.top)};
    if (const HeadlessNode* parent = Parent()) {
      const ScreenPoint parentOrigin = parent->AsWidget().ScreenOrigin();
      origin.x += parentOrigin.x;
      origin.y += parentOrigin.y;
    }
    return origin;
  }

  // The user presses a key while this widget has the focus.
  void UserKeyDown(int16_t keyCode, int16_t shift = 0) {
    int16_t code = keyCode;
    this->KeyDown.Raise(code, shift);
  }

 protected:
  void SetInitialVisible(bool visible) { visible_ = visible; }

 private:
  static int32_t ToPixels(int32_t twips) { return static_cast<int32_t>(std::floor(TwipsToPixels(twips))); }

  TwipsRect geometry_;
  bool visible_ = true;
  bool enabled_ = true;
  std::string toolTip_;
  MousePointer pointer_ = MousePointer::Default;
};

}  // namespace vantrel::platform::headless
