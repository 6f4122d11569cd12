#pragma once

#include <QTableWidget>

// Stands in for the module's data grid where only its class and its columns matter.
class GradeDados : public QTableWidget
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TDBGrid")

public:
    explicit GradeDados(QWidget *parent = nullptr) : QTableWidget(2, 3, parent) {}
};
