#!/usr/bin/env python3
"""Rockfling through assistive technology: the real program on a private X
server and a private D-Bus session carrying the AT-SPI bus, read and played
through AT-SPI (pyatspi) as a screen reader does, with real X input where a
player's hand is needed.

    /usr/bin/python3 tests/e2e/accessibility_e2e.py build/rockfling [--artifacts DIR] [Accessibility[.test] ...]

pyatspi is Debian's python3-pyatspi: run this with the python it is installed
for. A failing test leaves a screenshot and the accessible tree in DIR
(default: e2e-failures beside the program).
"""

from __future__ import annotations

import os
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import layout as L  # noqa: E402
from harness.atspi import AccessibleX11Test  # noqa: E402
from harness.case import e2e_main  # noqa: E402
from harness.looks import inside, intersection  # noqa: E402
from harness.waits import LATE_S  # noqa: E402

REFUSAL = "You haven't completed the first level yet."

# The captions the player can see on buttons; the hidden developer buttons
# have others, and must raise nothing.
SHOWN_BUTTONS = {"Start", "Stop", "Exit", "OK"}


class Accessibility(AccessibleX11Test):
    """One X server, one D-Bus session and one accessibility bus for all;
    each test runs the program afresh."""

    def boxes_on_screen(self) -> list:
        return [w for w in self.server.x.mapped() if w.name == L.TITLE and (w.width, w.height) != L.MAIN_SIZE]

    def launch(self) -> None:
        self.server.xdotool("mousemove", 1014, 758)  # off every window
        super().launch()

    # -- the tests ------------------------------------------------------

    def test_every_control_shown_is_read_with_its_name_role_text_or_value_and_place(self):
        c = self.client
        self.launch()

        # The splash: a frame named after the program, with its credit line
        # and no picture.
        splash = self.wait(lambda: next((f for f in self.frames() if f.childCount == 1), None), "the splash")
        self.assertEqual((c.role(splash), splash.name), ("frame", L.TITLE))
        credit = splash[0]
        self.assertEqual(c.role(credit), "label")
        self.assertTrue(credit.name.startswith("v 2.3 by "), credit.name)
        self.assertEqual(c.text(credit), credit.name)

        frame = self.wait_ready()
        self.assertEqual((c.role(frame), frame.name), ("frame", L.TITLE))
        fx, fy, fw, fh = c.extents(frame)
        self.assertEqual((fw, fh), L.MAIN_SIZE)
        window = next(w for w in self.server.x.mapped() if w.name == L.TITLE and (w.width, w.height) == L.MAIN_SIZE)
        self.assertEqual((fx, fy), (window.x, window.y), "the frame is not where X has the window")
        self.assertEqual(self.children(frame), L.main_children_at_rest())

        for child in frame:
            role, name = c.role(child), child.name
            with self.subTest(role=role, name=name[:20]):
                self.assertTrue({"showing", "visible"} <= c.states(child), c.states(child))
                self.assertTrue(inside(c.extents(child), (fx, fy, fw, fh)), c.extents(child))
                if role == "label":
                    self.assertEqual(" ".join(c.text(child).split()), name)
                    self.assertEqual(child.queryComponent().getExtents(c.pyatspi.WINDOW_COORDS).x,
                                     c.extents(child)[0] - fx)

        # Buttons and the level bar where the player sees them, the bar at level 1.
        for role, name, rect in (("push button", "Start", L.START), ("push button", "Stop", L.STOP),
                                 ("push button", "Exit", L.EXIT), ("scroll bar", "Level", L.LEVEL_BAR),
                                 ("label", "1", L.LEVEL_LABEL), ("label", "0", L.HITS_1)):
            self.assertIsNotNone(self.child(frame, role, name, self.on_screen(frame, rect)), (role, name, rect))
        value = self.child(frame, "scroll bar", "Level").queryValue()
        self.assertEqual((value.currentValue, value.minimumValue, value.maximumValue), (1.0, 1.0, 6.0))
        self.assertIn("focused", c.states(self.child(frame, "push button", "Exit")))
        self.check_stderr()

    def test_a_hit_at_the_extents_of_vehicle_one_is_read_back(self):
        c = self.client
        self.launch()
        frame = self.wait_ready()
        count = self.child(frame, "label", "0", self.on_screen(frame, L.HITS_1))
        self.assertIsNotNone(count, "vehicle 1's hit count")
        self.assertIsNone(self.child(frame, "image"), "a vehicle before Start")

        # Start, pressed through its action: vehicle 1 and its arrow join
        # the tree, and the client hears of it.
        c.events.clear()
        c.press(self.child(frame, "push button", "Start"))
        vehicle = self.wait(lambda: self.child(frame, "image", "Vehicle 1"), "Vehicle 1 in the tree")
        self.assertIn("Press", [vehicle.queryAction().getName(i) for i in range(vehicle.queryAction().nActions)])
        arrow = self.wait(lambda: next((g for g in frame if c.role(g) == "image" and g.name != "Vehicle 1"), None),
                          "a lit direction arrow")
        self.assertIn(arrow.name, ("up-left", "up", "up-right", "left", "right", "down-left", "down", "down-right"))
        self.wait(lambda: c.heard("object:children-changed:add", L.TITLE), "children-changed:add on the frame")
        self.wait(lambda: [e for e in c.heard("object:state-changed:showing", "Vehicle 1") if e[3] == 1],
                  "state-changed:showing for Vehicle 1")
        self.assertIn("Vehicle 1", [e[4] for e in c.heard("object:children-changed:add", L.TITLE)])

        # Click where AT-SPI says it is, at once: it moves. Once the program
        # has handled the click, the count has changed or it missed; a miss
        # changes nothing: look again and click again.
        field = self.on_screen(frame, L.FIELD)
        hits, clicks = 0, 0
        while hits == 0:
            clicks += 1
            self.assertLessEqual(clicks, 10, "ten clicks at Vehicle 1's extents and not one hit")
            target = self.wait(lambda: (lambda r: r if r and r[2] >= 20 and r[3] >= 20 else None)(
                intersection(c.extents(vehicle), field)), "Vehicle 1 on the field")
            self.server.click(target[0] + target[2] // 2, target[1] + target[3] // 2)
            self.x_settled()
            self.settled(count)
            hits = int(count.name != "0")
        self.assertEqual(count.name, "1", f"one hit in {clicks} clicks")
        self.assertEqual(c.text(count), "1")
        self.assertTrue(c.heard("object:property-change:accessible-name", "1"), "no name change heard for the count")

        # Stop: the vehicle leaves the tree, and the client hears of it.
        c.events.clear()
        c.press(self.child(frame, "push button", "Stop"))
        self.wait(lambda: self.child(frame, "image") is None, "the vehicle and its arrow to leave the tree")
        self.wait(lambda: [e for e in c.heard("object:state-changed:showing", "Vehicle 1") if e[3] == 0],
                  "state-changed:showing off for Vehicle 1")
        self.wait(lambda: "Vehicle 1" in [e[4] for e in c.heard("object:children-changed:remove", L.TITLE)],
                  "children-changed:remove of Vehicle 1")
        self.assertEqual(count.name, "0")

        # Stop arms a new mix phase, which hides the vehicles again at its
        # end and disables Start while it runs; once the game has said
        # "Ready" again, Start again: the same vehicle comes back into the
        # tree.
        start = self.child(frame, "push button", "Start")
        self.wait(lambda: "Ready" in c.said() and "sensitive" in c.states(start), "the mix phase after Stop to end")
        self.assertTrue(c.try_press(start), "Start offers no Press after the mix phase")
        self.wait(lambda: self.child(frame, "image", "Vehicle 1"), "Vehicle 1 back in the tree")
        self.wait(lambda: "Vehicle 1" in [e[4] for e in c.heard("object:children-changed:add", L.TITLE)],
                  "children-changed:add of Vehicle 1 again")
        self.check_stderr()

    def test_focus_follows_the_tab_key(self):
        c = self.client
        self.launch()
        frame = self.wait_ready()
        focused = lambda: [ch.name for ch in frame if "focused" in c.states(ch)]  # noqa: E731
        self.assertEqual(focused(), ["Exit"])
        c.events.clear()
        for expected in ("Level", "Start", "Stop", "Exit"):
            self.server.key("Tab")
            self.wait(lambda: focused() == [expected], f"the focus on {expected}")
        heard = [e[1] for e in c.heard("object:state-changed:focused") if e[3] == 1]
        self.assertEqual(heard, ["Level", "Start", "Stop", "Exit"])

    def test_a_refusal_is_read_and_answered_through_atspi(self):
        c = self.client
        self.launch()
        frame = self.wait_ready()
        bar = self.child(frame, "scroll bar", "Level")
        level = self.child(frame, "label", "1", self.on_screen(frame, L.LEVEL_LABEL))

        # The bar focused through AT-SPI, then the key that asks for level 2.
        self.assertTrue(bar.queryComponent().grabFocus())
        self.wait(lambda: "focused" in c.states(bar), "the focus on the level bar")
        self.server.key("Right")

        alert = self.wait(lambda: next((f for f in self.frames() if c.role(f) == "alert"), None),
                          "the refusal as an alert")
        self.assertEqual(alert.name, L.TITLE)
        texts = [ch.name for ch in alert if c.role(ch) == "label" and ch.name]
        self.assertEqual(texts, [REFUSAL])
        ok = c.pyatspi.utils.findDescendant(alert, lambda a: c.role(a) == "push button")
        self.assertEqual(ok.name, "OK")

        c.press(ok)
        self.wait(lambda: all(c.role(f) != "alert" for f in self.frames()), "the alert to go")
        self.wait(lambda: bar.queryValue().currentValue == 1.0, "the bar back at level 1")
        self.assertEqual(level.name, "1")
        self.settled(frame)
        self.assertTrue(all(c.role(f) != "alert" for f in self.frames()), "a second alert")
        boxes = [w for w in self.server.x.mapped() if w.name == L.TITLE and (w.width, w.height) != L.MAIN_SIZE]
        self.assertEqual(boxes, [], "a box is still on the screen")
        self.check_stderr()

    def test_a_level_set_through_atspi_is_refused_without_holding_up_the_client(self):
        # The refusal's box is modal; the request that set the value must
        # come back at once, or the screen reader could not read the box.
        c = self.client
        self.launch()
        frame = self.wait_ready()
        bar = self.child(frame, "scroll bar", "Level")
        asked = time.monotonic()
        bar.queryValue().currentValue = 2.0
        self.assertLess(time.monotonic() - asked, LATE_S, "setting the value waited for the box")
        alert = self.wait(lambda: next((f for f in self.frames() if c.role(f) == "alert"), None),
                          "the refusal as an alert")
        texts = [ch.name for ch in alert if c.role(ch) == "label" and ch.name]
        self.assertEqual(texts, [REFUSAL])
        c.press(c.pyatspi.utils.findDescendant(alert, lambda a: c.role(a) == "push button"))
        self.wait(lambda: all(c.role(f) != "alert" for f in self.frames()), "the alert to go")
        self.wait(lambda: bar.queryValue().currentValue == 1.0, "the bar back at level 1")
        self.check_stderr()


    def test_behind_a_refusals_box_no_way_in_reaches_the_game(self):
        # A mouse cannot reach past a modal box; a screen reader's Press
        # and a value set through AT-SPI must not either.
        c = self.client
        self.launch()
        frame = self.wait_ready()
        count = self.child(frame, "label", "0", self.on_screen(frame, L.HITS_1))
        bar = self.child(frame, "scroll bar", "Level")
        stop = self.child(frame, "push button", "Stop")
        exit_button = self.child(frame, "push button", "Exit")
        c.press(self.child(frame, "push button", "Start"))
        vehicle = self.wait(lambda: self.child(frame, "image", "Vehicle 1"), "Vehicle 1 in the tree")

        bar.queryValue().currentValue = 2.0
        self.wait(lambda: len(self.alerts()) == 1, "the refusal's box")
        self.assertEqual(bar.queryValue().currentValue, 2.0)

        # Each of the four; a Press behind the box is not offered, so the
        # request reports that it did nothing.
        pressed = [name for name, a in (("Vehicle 1", vehicle), ("Stop", stop)) if c.try_press(a)]
        bar.queryValue().currentValue = 3.0
        if c.try_press(exit_button):
            pressed.append("Exit")

        # Once the program has handled all of it (the value from its event
        # loop), nothing has reached the game, and the vehicle moves on.
        running = self.program.running()
        if running:
            self.settled(frame)
            self.wait_moves(vehicle)
        alerts, boxes = len(self.alerts()), len(self.boxes_on_screen())
        held = self.program.running() and count.name == "0" and bar.queryValue().currentValue == 2.0 \
            and self.child(frame, "image", "Vehicle 1") is not None and alerts <= 1
        self.assertTrue(held and not pressed,
                        f"behind the box: Press reported done on {pressed}; running {running}" +
                        (f", count {count.name!r}, bar {bar.queryValue().currentValue}, "
                         f"alerts {alerts}" if running else ""))
        self.assertLessEqual(boxes, 1, "two boxes on the screen")

        # The box answered: the refusal falls back to level 1, and nothing
        # that was tried behind it happens now.
        alert = self.alerts()[0]
        c.press(c.pyatspi.utils.findDescendant(alert, lambda a: c.role(a) == "push button"))
        self.wait(lambda: not self.alerts(), "the box to go")
        self.wait(lambda: bar.queryValue().currentValue == 1.0, "the bar back at level 1")
        self.settled(frame)
        self.x_settled()
        self.assertTrue(not self.alerts() and not self.boxes_on_screen() and count.name == "0"
                        and self.program.running(), "a second box, a hit or the end after the box")
        self.assertIn("showing", c.states(vehicle))

        # Every way is open again.
        self.assertTrue(self.wait(lambda: c.try_press(vehicle), "a Press on Vehicle 1 once the box is gone"))
        self.wait(lambda: count.name == "1", "the hit")
        self.check_stderr()

    def test_the_game_is_heard_once_per_change_and_not_per_tick(self):
        c = self.client
        self.launch()
        frame = self.wait_ready()
        self.wait(lambda: c.said() == ["Ready"], "Ready at the end of the start-up mix phase")
        expected = ["Ready", "Vehicle 1 in play"]
        c.press(self.child(frame, "push button", "Start"))
        self.wait(lambda: c.said() == expected, "Vehicle 1 in play")
        vehicle = self.child(frame, "image", "Vehicle 1")
        # Many ticks later, nothing more has been said.
        self.wait_moves(vehicle)
        self.settled(frame)
        self.assertEqual(c.said(), expected, "said while moving")

        # Six hits through its Press; the last completes the level. A Press
        # is carried out from the event loop, where the vehicle may no
        # longer be clickable (under the band): once the program has handled
        # it, the hit has been heard or it is made again.
        for hit in range(1, 7):
            expected.append(f"Vehicle 1: {hit} of 6 hits")
            for attempt in range(5):
                self.wait(lambda: c.try_press(vehicle), "a Press on Vehicle 1")
                self.settled(frame)
                if c.said()[:len(expected)] == expected:
                    break
                self.assertLess(attempt, 4, f"five presses and no hit {hit}: {c.said()}")
        expected.append("Vehicle 1 leaves play")
        self.wait(lambda: len(self.alerts()) == 1, "the box of a completed level")
        # The mix phase runs on behind the box.
        expected.append("Ready")
        self.wait(lambda: c.said() == expected, "Vehicle 1 leaving, then Ready")
        c.press(c.pyatspi.utils.findDescendant(self.alerts()[0], lambda a: c.role(a) == "push button"))
        expected.append("Level 2")
        self.wait(lambda: c.said() == expected, "the level the game chose")

        # A refused level falls back, and the level it lands on is said once.
        self.wait(lambda: not self.alerts(), "the box to go")
        self.child(frame, "scroll bar", "Level").queryValue().currentValue = 3.0
        alert = self.wait(lambda: (self.alerts() or [None])[0], "the refusal of level 3")
        c.press(c.pyatspi.utils.findDescendant(alert, lambda a: c.role(a) == "push button"))
        expected.append("Level 2")
        self.wait(lambda: c.said() == expected, "the fall-back's level")
        self.settled(frame)
        self.assertEqual(c.said(), expected, "said afterwards")

        # Hidden controls raised nothing: every button heard of is one the
        # player can see.
        buttons = {e[1] for e in c.heard("") if e[2] == "push button"}
        self.assertLessEqual(buttons, SHOWN_BUTTONS, "events from hidden buttons")
        self.check_stderr()

if __name__ == "__main__":
    sys.exit(e2e_main(sys.modules[__name__], __doc__))
