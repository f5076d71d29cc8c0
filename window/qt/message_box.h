// The program's modal message boxes.
#pragma once

#include <QWidget>
#include <string_view>

#include "window/services.h"

namespace zolvane {

// Shows the box with the information icon and returns the button that dismissed it. A Yes/No
// question is answered only by one of its buttons: Escape, the close button of its frame and a
// request of the window manager to close it do nothing.
MessageAnswer RunMessageBox(QWidget* parent, std::u16string_view text, MessageButtons buttons,
                            std::u16string_view title);

}  // namespace zolvane
