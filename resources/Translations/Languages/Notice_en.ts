<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>NoticeBase</source>
        <translation>VELTA System Configurator configures and monitors VELTA AIS Class B transponders over a serial line: it reads and programs their settings, shows their GPS status and diagnostics and the stations they hear.

This program is provided “as is”, without warranty of any kind. Its use and distribution are subject to the licence that accompanies it.</translation>
    </message>
    <message>
        <source>NoticeQt</source>
        <translation>This program uses the Qt toolkit, version 5, under the terms of the GNU Lesser General Public License version 3 (LGPL v3). The Qt libraries are linked dynamically and may be replaced by other versions of them. The source code of Qt and the text of the licence are available from https://www.qt.io/.

Qt is a registered trademark of The Qt Company Ltd.</translation>
    </message>
</context>
</TS>
