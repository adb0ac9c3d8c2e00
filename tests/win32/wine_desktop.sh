#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# Makes the Wine prefix of the GUI tests ($WINEPREFIX) and gives it a virtual desktop. Wine only: the
# virtual display has no window manager, and on its own desktop Wine draws the windows' frames itself,
# so the pictures show captions and the windows are placed as on Windows.
set -eu
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null
wineserver -w
