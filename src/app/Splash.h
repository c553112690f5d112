// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class Splash;
}

// The start-up window. Constructing it shows it at once, painted, and arms its timer; the first
// tick closes and deletes it. Nothing else is touched.
class Splash : public QWidget {
    Q_OBJECT
public:
    static constexpr int shownMs = 3000;

    explicit Splash(QWidget* parent = nullptr);
    ~Splash() override;

private:
    const std::unique_ptr<Ui::Splash> m_ui;
    QTimer* m_timer1;
};
