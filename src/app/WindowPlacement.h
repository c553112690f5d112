#pragma once

class QWidget;

// Places a top-level window in the middle of its screen (halves taken exactly, then rounded).
void centreOnScreen(QWidget* window);
