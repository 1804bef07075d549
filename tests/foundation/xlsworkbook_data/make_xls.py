#!/usr/bin/python3
"""Writes the .xls fixtures of the workbook reader tests (needs python3-xlwt).

Run from this folder: ./make_xls.py. The files are kept in git, so the tests need no Python.
"""
import datetime

import xlwt
from xlwt import BIFFRecords


def cells(book_name, date1904=False):
    book = xlwt.Workbook(encoding="utf-8")
    book.dates_1904 = date1904
    sheet = book.add_sheet("Cells")
    date = xlwt.easyxf(num_format_str="yyyy-mm-dd")
    stamp = xlwt.easyxf(num_format_str="yyyy-mm-dd hh:mm")
    clock = xlwt.easyxf(num_format_str="hh:mm:ss")
    header = ["Kind", "Value"]
    rows = [
        ("text", "Müller"),
        ("text number", "12.5"),
        ("integer", 7),
        ("half down", 14.5),
        ("half up", 15.5),
        ("member id", 12345678),
        ("date", (datetime.date(2025, 5, 1), date)),
        ("date time", (datetime.datetime(2025, 5, 1, 18, 30), stamp)),
        ("time", (datetime.time(9, 15, 30), clock)),
        ("boolean", True),
        ("formula", xlwt.Formula("3+4")),
        ("text date", "2025-05-01"),
    ]
    for column, text in enumerate(header):
        sheet.write(0, column, text)
    for row, (kind, value) in enumerate(rows, start=1):
        sheet.write(row, 0, kind)
        if isinstance(value, tuple):
            sheet.write(row, 1, value[0], value[1])
        else:
            sheet.write(row, 1, value)
    # A formatted cell without a value far out: it must not count as used.
    sheet.write(40, 9, None, date)
    book.add_sheet("Empty")
    book.save(book_name)


class ProtectedWorkbook(xlwt.Workbook):
    """Writes a FILEPASS record after the first BOF: the file claims to be encrypted."""

    def get_biff_data(self):
        data = super().get_biff_data()
        bof_length = 4 + int.from_bytes(data[2:4], "little")
        filepass = (0x002F).to_bytes(2, "little") + (6).to_bytes(2, "little") + bytes(6)
        return data[:bof_length] + filepass + data[bof_length:]


def protected(book_name):
    book = ProtectedWorkbook()
    book.add_sheet("Secret").write(0, 0, "hidden")
    book.save(book_name)


cells("cells.xls")
cells("cells1904.xls", date1904=True)
protected("protected.xls")
