<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AccessFile</name>
    <message numerus="yes">
        <source>The file is damaged or cut short: its table %1 should hold %n rows, but only %2 can be read.</source>
        <translation>
            <numerusform>The file is damaged or cut short: its table %1 should hold %n row, but only %2 can be read.</numerusform>
            <numerusform>The file is damaged or cut short: its table %1 should hold %n rows, but only %2 can be read.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BookCopy</name>
    <message numerus="yes">
        <source>%n changed only in the Access file: taken.</source>
        <translation>
            <numerusform>%n changed only in the Access file: taken.</numerusform>
            <numerusform>%n changed only in the Access file: taken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed only in the copy: kept.</source>
        <translation>
            <numerusform>%n changed only in the copy: kept.</numerusform>
            <numerusform>%n changed only in the copy: kept.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed in both: both texts kept, the copy&apos;s first.</source>
        <translation>
            <numerusform>%n changed in both: both texts kept, the copy&apos;s first.</numerusform>
            <numerusform>%n changed in both: both texts kept, the copy&apos;s first.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not changed.</source>
        <translation>
            <numerusform>%n not changed.</numerusform>
            <numerusform>%n not changed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; and %n more</source>
        <translation>
            <numerusform>; and %n more</numerusform>
            <numerusform>; and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sections differ between the Access file and the copy (added, removed or changed): their notes were not brought over, and the copy keeps its own text of them: %1.</source>
        <translation>
            <numerusform>%n section differs between the Access file and the copy (added, removed or changed): its note was not brought over, and the copy keeps its own text of it: %1.</numerusform>
            <numerusform>%n sections differ between the Access file and the copy (added, removed or changed): their notes were not brought over, and the copy keeps its own text of them: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message numerus="yes">
        <source>one book at most, but %n were given: %1</source>
        <translation>
            <numerusform>one book at most, but %n were given: %1</numerusform>
            <numerusform>one book at most, but %n were given: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orv::FrmFeast</name>
    <message numerus="yes">
        <source>Only %n Writtings were found, while you requested %1<byte value="xd"/>
<byte value="xd"/>
Continue on?</source>
        <translation>
            <numerusform>Only %n Writtings were found, while you requested %1<byte value="xd"/>
<byte value="xd"/>
Continue on?</numerusform>
            <numerusform>Only %n Writtings were found, while you requested %1<byte value="xd"/>
<byte value="xd"/>
Continue on?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orv::FrmHeaders</name>
    <message numerus="yes">
        <source>Headers from your &apos;Query&apos; (%n displayed)</source>
        <translation>
            <numerusform>Headers from your &apos;Query&apos; (%n displayed)</numerusform>
            <numerusform>Headers from your &apos;Query&apos; (%n displayed)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All headers from current page onward (%n displayed)</source>
        <translation>
            <numerusform>All headers from current page onward (%n displayed)</numerusform>
            <numerusform>All headers from current page onward (%n displayed)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orv::FrmQuery</name>
    <message numerus="yes">
        <source>Query Results:<byte value="xd"/>
<byte value="xd"/>
There were %n paragraph/sections found.<byte value="xd"/>
<byte value="xd"/>
To see a nice list of their headers choose the VIEW menu then the HEADERS INDEX option.</source>
        <translation>
            <numerusform>Query Results:<byte value="xd"/>
<byte value="xd"/>
There were %n paragraph/sections found.<byte value="xd"/>
<byte value="xd"/>
To see a nice list of their headers choose the VIEW menu then the HEADERS INDEX option.</numerusform>
            <numerusform>Query Results:<byte value="xd"/>
<byte value="xd"/>
There were %n paragraph/sections found.<byte value="xd"/>
<byte value="xd"/>
To see a nice list of their headers choose the VIEW menu then the HEADERS INDEX option.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orv::QueryStatus</name>
    <message numerus="yes">
        <source>Query: %1, %n section. UnQuery shows the whole book again.</source>
        <translation>
            <numerusform>Query: %1, %n section. UnQuery shows the whole book again.</numerusform>
            <numerusform>Query: %1, %n section. UnQuery shows the whole book again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Query: %1, %n sections. UnQuery shows the whole book again.</source>
        <translation>
            <numerusform>Query: %1, %n sections. UnQuery shows the whole book again.</numerusform>
            <numerusform>Query: %1, %n sections. UnQuery shows the whole book again.</numerusform>
        </translation>
    </message>
</context>
</TS>
