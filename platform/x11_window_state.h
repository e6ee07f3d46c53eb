// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Window states the toolkit does not set by itself on X11, and the pointer
// state it does not report.
#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace umr::platform {

// Marks a top-level window, before it is shown, as one the taskbar and
// pager leave out (_NET_WM_STATE_SKIP_TASKBAR and _SKIP_PAGER). Does
// nothing on other platforms.
void SkipTaskbar(QWidget& window);

// The frame the window manager will give a top-level window like this one,
// not yet made, as it answers when asked; nothing where there is no answer
// or no X11.
std::optional<QMargins> RequestFrameExtents(const QWidget& window);

// Whether any pointer button is held down now, wherever the pointer is and
// whichever program grabbed it (a drag from another program); nothing where
// there is no X11.
std::optional<bool> PointerButtonsHeld();

}  // namespace umr::platform
