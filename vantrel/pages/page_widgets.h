/*
 * Three inline helpers, each of which asks the widget factory for one kind of widget under the
 * given parent and name, sets its caption, moves it to the given place and hands the widget to the
 * caller. All three follow the same order: create, caption, then move.
 */
#pragma once
// Creating a page's widgets at their place with their caption, in one line each.

#include <memory>
#include <string>

#include "vantrel/platform/button.h"
#include "vantrel/platform/check_box.h"
#include "vantrel/platform/label.h"
#include "vantrel/platform/placement.h"
#include "vantrel/platform/widget_factory.h"

namespace vantrel::pages {

// The caller owns the returned widget through the unique_ptr; the parent pointer is passed to the
// factory unchanged.
inline std::unique_ptr<platform::Label> MakeLabel(platform::WidgetFactory& widgets, platform::Container* parent,
                                                  const std::string& name, const std::string& caption,
                                                  const platform::TwipsRect& place) {
  auto label = widgets.CreateLabel(parent, name);
  label->SetCaption(caption);
  // The place is a TwipsRect, so callers give it in twips rather than pixels.
  label->Move(place);
  return label;
}

inline std::unique_ptr<platform::CheckBox> MakeCheckBox(platform::WidgetFactory& widgets,
                                                        platform::Container* parent, const std::string& name,
                                                        const std::string& caption,
                                                        const platform::TwipsRect& place) {
  auto box = widgets.CreateCheckBox(parent, name);
  box->SetCaption(caption);
  box->Move(place);
  return box;
}

inline std::unique_ptr<platform::Button> MakeButton(platform::WidgetFactory& widgets, platform::Container* parent,
                                                    const std::string& name, const std::string& caption,
                                                    const platform::TwipsRect& place) {
  auto button = widgets.CreateButton(parent, name);
  button->SetCaption(caption);
  button->Move(place);
  return button;
}

}  // namespace vantrel::pages
