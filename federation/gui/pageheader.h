#pragma once

class QLabel;
class QVBoxLayout;

// The bold title and the wrapped subtitle above a federation wizard's pages.
void AddPageHeader(QVBoxLayout* layout, QLabel*& title, QLabel*& subtitle);
