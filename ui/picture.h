// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Button pictures: 16-colour bitmaps whose bottom-left pixel names their
// transparent colour. Every pixel of exactly that colour is left out when
// the picture is drawn, so the button face of any colour scheme shows there.
#pragma once

#include <QPixmap>
#include <QString>

namespace umr::ui {

QPixmap LoadTransparentPicture(const QString& resource_path);

}  // namespace umr::ui
