// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

class QTabWidget;
class QWidget;

// Places a top-level window in the middle of its screen (halves taken exactly, then rounded).
void centreOnScreen(QWidget* window);

// The named font at the given size. The forms were laid out for these small fonts; where the
// system falls back to a wider face, a narrower cut keeps captions inside their controls.
QFont windowFont(const QString& family, qreal pointSize, bool bold);

// A tab row of exactly rowHeight pixels with the pages directly below it, edge to edge: the controls
// of a page then stand where their positions, measured from the tab control's corner, say.
void setTabRow(QTabWidget* tabs, int rowHeight);
