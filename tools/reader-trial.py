#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reader trial through AT-SPI, run by tools/reader-trial.sh: opens each window of the running
# reader from its menu entry (or button), walks its tree (role, name, labelled-by), tabs round it,
# and presses Enter on each button the Tab key reaches, one fresh opening per button; the wizard
# is walked through its steps with Tab and Enter instead. Pictures with ImageMagick's import.
# Prints a Markdown report.
import os, subprocess, sys, time
import pyatspi

OUT = sys.argv[1]
LB = pyatspi.RELATION_LABELLED_BY

def app():
    desk = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for a in desk:
            if a and a.name in ('orvane', 'Orvane'):
                return a
        time.sleep(0.2)
    sys.exit('reader not found on the bus')

A = app()

def windows():
    out = []
    for w in A:
        try:
            if w.getState().contains(pyatspi.STATE_SHOWING):
                out.append(w)
        except Exception:
            pass
    return out

def titles():
    return [w.name for w in windows()]

def labels(acc):
    out = []
    for r in acc.getRelationSet():
        if r.getRelationType() == LB:
            for i in range(r.getNTargets()):
                out.append(r.getTarget(i).name)
    return out

CONTROLS = {'combo box', 'text', 'list', 'push button', 'check box', 'radio button', 'scroll bar',
            'spin button', 'entry', 'password text', 'slider', 'table', 'toggle button'}

def walk(acc, depth, lines, remarks):
    role = acc.getRoleName()
    st = acc.getState()
    if depth > 0 and not st.contains(pyatspi.STATE_SHOWING):
        return
    labs = labels(acc)
    lines.append('%s%s "%s"%s' % ('  ' * depth, role, acc.name, (' labelled by ' + ', '.join('"%s"' % l for l in labs)) if labs else ''))
    if role in CONTROLS:
        if not acc.name and not labs:
            remarks.append('%s with no name and no label' % role)
        elif labs and acc.name not in labs:
            remarks.append('%s "%s": name is not its label (%s)' % (role, acc.name, ', '.join(labs)))
        elif not labs and role in ('combo box',):
            remarks.append('%s "%s": no label' % (role, acc.name))
    if role in ('list', 'table', 'menu bar', 'page tab list'):
        return
    for i in range(acc.childCount):
        c = acc.getChildAtIndex(i)
        if c is not None:
            walk(c, depth + 1, lines, remarks)

def find(acc, role, name, showing=False):
    if acc is None:
        return None
    try:
        if acc.getRoleName() == role and acc.name == name and (not showing or acc.getState().contains(pyatspi.STATE_SHOWING)):
            return acc
        for i in range(acc.childCount):
            f = find(acc.getChildAtIndex(i), role, name, showing)
            if f:
                return f
    except Exception:
        pass
    return None

def focused(acc):
    try:
        st = acc.getState()
        if st.contains(pyatspi.STATE_FOCUSED):
            return acc
        if acc.getRoleName() in ('list', 'table', 'tree table'):
            return None
        if not st.contains(pyatspi.STATE_SHOWING) and acc.getRoleName() not in ('frame', 'dialog', 'filler', 'window', 'panel'):
            return None
        for i in range(acc.childCount):
            f = focused(acc.getChildAtIndex(i))
            if f:
                return f
    except Exception:
        pass
    return None

def key(sym):
    pyatspi.Registry.generateKeyboardEvent(sym, None, pyatspi.KEY_SYM)
    time.sleep(0.35)

TAB, RET, ESC = 0xff09, 0xff0d, 0xff1b

def shot(title, name):
    wid = subprocess.run(['xwininfo', '-name', title], capture_output=True, text=True).stdout
    wid = [l for l in wid.split('\n') if 'Window id' in l]
    if not wid:
        return
    subprocess.run(['import', '-window', wid[0].split()[3], os.path.join(OUT, name)])

def main_window():
    return [w for w in windows() if w.getRoleName() == 'frame'][0]

def open_window(how):
    kind, name = how
    before = set(titles())
    if kind == 'menu':
        target = find(main_window(), 'menu item', name)
    else:
        target = find(main_window(), 'push button', name, True)
    try:
        target.queryAction().doAction(0)
    except Exception as e:
        # A window the action opens with its own event loop holds the reply back.
        pass
    for _ in range(30):
        time.sleep(0.2)
        new = [w for w in windows() if w.name not in before]
        if new:
            time.sleep(0.5)
            return new[0]
    return None

def close_all_but_main():
    for _ in range(6):
        others = [w for w in windows() if w.getRoleName() != 'frame']
        if not others:
            return
        key(ESC)
        time.sleep(0.3)
        others = [w for w in windows() if w.getRoleName() != 'frame']
        for w in others:
            b = find(w, 'push button', 'Cancel', True) or find(w, 'push button', 'Close', True)
            if b:
                b.queryAction().doAction(0)
                time.sleep(0.5)
                break

def desc(acc):
    try:
        return '%s "%s"' % (acc.getRoleName(), acc.name) if acc else 'nothing'
    except Exception:
        return 'gone'

WINDOWS = [
    ('go-to-page', ('menu', 'Goto Page...')),
    ('headers-index', ('menu', 'Headers Index...')),
    ('query', ('button', 'Query')),
    ('note-search', ('menu', 'Find Your Note...')),
    ('options', ('menu', 'Options...')),
    ('temporary-window', ('menu', 'This text in new window...')),
    ('add-bookmark', ('menu', 'Add Bookmark')),
    ('bookmark-kept', None),
    ('bookmarks', ('menu', 'Edit/Remove BookMarks')),
    ('feast-wizard', ('menu', 'Feast Preparation Wizard...')),
    ('about', ('menu', 'About...')),
    ('main-window', None),
]

def out(line):
    print(line, flush=True)
for name, how in WINDOWS:
    close_all_but_main()
    if how is None and name == 'main-window':
        # Back in the main window the way a reader comes back: a dialog closed by its button.
        g = open_window(('menu', 'Goto Page...'))
        find(g, 'push button', 'Cancel', True).queryAction().doAction(0)
        time.sleep(0.8)
    if name == 'bookmark-kept':
        w = open_window(('menu', 'Add Bookmark'))
        find(w, 'text', 'Describe your bookmark', True).queryEditableText().setTextContents('Trial bookmark')
        find(w, 'push button', 'Ok', True).queryAction().doAction(0)
        time.sleep(0.8)
        out('(a bookmark "Trial bookmark" added; windows now %s)' % titles())
        continue
    w = main_window() if how is None else open_window(how)
    if w is None:
        out('## %s: did not open' % name)
        continue
    title = w.name
    out('## %s: %s "%s"' % (name, w.getRoleName(), title))
    shot(title, 'trial-%s.png' % name)
    lines, remarks = [], []
    walk(w, 0, lines, remarks)
    out('```')
    for line in lines:
        out(line)
    out('```')
    out('Names that are not labels: ' + ('; '.join(remarks) if remarks else 'none'))
    # Tab round the window once.
    order, buttons = [], []
    if how is None:
        box = find(w, 'text', 'Text to look for', True)
        box.queryComponent().grabFocus()
        time.sleep(0.5)
        if focused(w) is None:
            out('(the main window did not take the focus: %s)' % box.getState().getStates())
    start = focused(w)
    seen = desc(start)
    order.append(seen)
    for i in range(40):
        key(TAB)
        f = focused(w)
        d = desc(f)
        if f is not None and f.getRoleName() == 'push button' and (d, i + 1) not in buttons:
            if all(d != b[0] for b in buttons):
                buttons.append((d, i + 1))
        if d == seen and i > 0:
            break
        order.append(d)
    out('Tab order: ' + ' -> '.join(order))
    if how is None:
        continue
    if name == 'feast-wizard':
        for step in range(3):
            for _ in range(10):
                f = focused(w)
                if f is not None and f.getRoleName() == 'push button' and f.name == 'Next':
                    break
                key(TAB)
            key(RET)
            time.sleep(0.5)
            num = find(w, 'label', '%d of 5' % (step + 2), True)
            out('Enter on push button "Next": %s, the focus on %s' % ('"%d of 5"' % (step + 2) if num else 'the step did not change', desc(focused(w))))
        shot(title, 'trial-feast-wizard-step4.png')
        continue
    # Enter on every button Tab reaches, each on a fresh opening.
    for d, presses in buttons:
        close_all_but_main()
        w = open_window(how)
        if w is None:
            continue
        for _ in range(presses):
            key(TAB)
        f = focused(w)
        fd = desc(f)
        before = titles()
        caption = main_window().name
        key(RET)
        time.sleep(0.8)
        after = titles()
        what = []
        if title not in after:
            what.append('the window closed')
        new = [t for t in after if t not in before]
        if new:
            for t in new:
                box = [x for x in windows() if x.name == t]
                text = ''
                if box:
                    ls = []
                    def texts(a):
                        for i in range(a.childCount):
                            c = a.getChildAtIndex(i)
                            if c.getRoleName() == 'label' and c.name:
                                ls.append(c.name)
                            texts(c)
                    texts(box[0])
                    text = ' (' + ' / '.join(ls)[:160] + ')' if ls else ''
                what.append('opened "%s"%s' % (t, text))
        if main_window().name != caption:
            what.append('main window now "%s"' % main_window().name)
        out('Enter on %s: %s' % (fd, '; '.join(what) if what else 'nothing visible changed'))
close_all_but_main()

