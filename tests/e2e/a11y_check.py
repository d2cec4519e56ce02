#!/usr/bin/python3
"""What a screen reader finds in the running bajty, read through the AT-SPI bus with pyatspi.

Usage: a11y_check.py tree DATA_DIR        every control named by its label, the panel's text
       a11y_check.py displays COUNT X Y   COUNT displays by mouse clicks at X, Y (the show button),
                                          each announced with its pointer line, which the panel holds
       a11y_check.py report TEXT W H      the open error report shows TEXT whole on a W x H screen
Prints one "ok: ..." or "FAILED: ..." line a check and exits 1 when one failed.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = 0


def check(condition, what, detail=""):
    global failures
    if condition:
        print(f"ok: {what}")
    else:
        failures += 1
        print(f"FAILED: {what}{': ' + detail if detail else ''}")


def application():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "bajty":
                return app
        time.sleep(0.1)
    raise SystemExit("FAILED: bajty is not on the accessibility bus")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find(root, role, name=None):
    for node in descendants(root):
        if node.getRole() == role and (name is None or node.name == name) and showing(node):
            return node
    return None


def main_window(app):
    for node in app:
        if node is not None and node.name == "Datové typy proměnných":
            return node
    raise SystemExit("FAILED: the window 'Datové typy proměnných' is not in the tree")


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def labels_of(node):
    return [relation.getTarget(i).name
            for relation in node.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())]


def file_text(path):
    with open(path, "rb") as file:
        data = file.read()
    if data.startswith(b"\xef\xbb\xbf"):
        text = data[3:].decode("utf-8")
    else:
        text = data.decode("cp1250")
    return text.replace("\r\n", "\n").replace("\r", "\n")


def panel_of(window):
    return find(window, pyatspi.ROLE_TEXT, "Nápověda a výpis")


def check_tree(data_dir):
    window = main_window(application())
    combo = find(window, pyatspi.ROLE_COMBO_BOX)
    check(combo is not None and labels_of(combo) == ["Vyberte typ proměnné"],
          "the type list is labelled 'Vyberte typ proměnné'", combo and str(labels_of(combo)))
    edit = find(window, pyatspi.ROLE_TEXT, "Napište obsah proměnné zvoleného typu")
    check(edit is not None, "the value edit is named 'Napište obsah proměnné zvoleného typu'")
    check(find(window, pyatspi.ROLE_PUSH_BUTTON, "Zobrazit organizaci v paměti") is not None,
          "the button is named 'Zobrazit organizaci v paměti'")
    panel = panel_of(window)
    check(panel is not None, "the text panel is named 'Nápověda a výpis'")
    if panel is not None:
        expected = file_text(f"{data_dir}/UvodPromenne.txt")
        check(text_of(panel) == expected, "the panel's text is the introduction, readable from the start",
              repr(text_of(panel)[:80]))
    unnamed = [node.getRoleName() for node in descendants(window)
               if showing(node) and node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON)
               and not node.name and node.parent.getRole() != pyatspi.ROLE_COMBO_BOX]
    check(not unnamed, "no shown edit, panel or button is without a name", str(unnamed))


def pump_until(condition, seconds):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not condition():
        while context.iteration(False):
            pass
        time.sleep(0.02)
    return condition()


def check_displays(count, button_x, button_y):
    window = main_window(application())
    panel = panel_of(window)
    heard = []

    def listen(event):
        if event.type.startswith("object:text-changed:insert") and event.source == panel:
            heard.append(("panel", str(event.any_data)))
        elif event.type.startswith("object:state-changed:showing") and event.detail1 == 1 \
                and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            heard.append(("notification", event.source.name))

    pyatspi.Registry.registerEventListener(listen, "object:text-changed:insert", "object:state-changed:showing")
    pump_until(lambda: False, 1.0)  # the program learns of the listener
    for display in range(1, count + 1):
        heard.clear()
        subprocess.run(["xdotool", "mousemove", str(button_x), str(button_y), "click", "1"], check=True)
        pump_until(lambda: any(kind == "notification" for kind, _ in heard), 8)
        last = text_of(panel).split("\n")[-1]
        check(last.startswith("Pointer ukazuje na adresu: $") and len(last) == 36,
              f"display {display}: the panel's text ends with the new pointer line", repr(last))
        notices = [text for kind, text in heard if kind == "notification"]
        check(len(notices) == 1 and notices[0].startswith(last + ". bajt 0, adresa " + last[-8:]),
              f"display {display}: announced with its pointer line and rows", str(notices))
        inserted = [text for kind, text in heard if kind == "panel"]
        check(any(last in text for text in inserted), f"display {display}: the panel tells of the inserted line",
              str(inserted))
    pyatspi.Registry.deregisterEventListener(listen, "object:text-changed:insert", "object:state-changed:showing")


def check_report(expected, screen_w, screen_h):
    app = application()
    box = None
    for _ in range(50):
        box = next((node for node in app if node is not None and node.name == "bajty" and showing(node)), None)
        if box is not None:
            break
        time.sleep(0.1)
    if box is None:
        check(False, "the error report is in the tree")
        return
    labels = [node for node in descendants(box) if node.getRole() == pyatspi.ROLE_LABEL and node.name]
    check(any(node.name == expected for node in labels), "the report's text is whole", str([n.name for n in labels]))
    extents = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    check(extents.x >= 0 and extents.y >= 0 and extents.x + extents.width <= screen_w
          and extents.y + extents.height <= screen_h,
          f"the report ({extents.width} x {extents.height} at {extents.x}, {extents.y}) fits the screen")
    for node in labels:
        if node.name == expected:
            inner = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            check(inner.x + inner.width <= extents.x + extents.width and inner.height > 3 * 13,
                  f"its text stands within the box in several lines ({inner.width} x {inner.height})")


def main():
    command = sys.argv[1]
    if command == "tree":
        check_tree(sys.argv[2])
    elif command == "displays":
        check_displays(int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]))
    elif command == "report":
        check_report(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]))
    else:
        raise SystemExit(__doc__)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
