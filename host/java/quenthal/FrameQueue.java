package quenthal;

import java.util.ArrayList;
import java.util.List;

/** Runs work on the frame thread, between two frames: never inside a call from the game, nor in the background. */
final class FrameQueue {
    private record Entry(long frame, Runnable work) {}

    private static final List<Entry> ENTRIES = new ArrayList<>();
    private static long now;

    private FrameQueue() {}

    static void post(Runnable work) {
        post(1, work);
    }

    static synchronized void post(int frames, Runnable work) {
        ENTRIES.add(new Entry(now + frames, work));
    }

    /** Tells the queue that the game has taken so many steps. */
    static void advance(int frames) {
        for (Entry entry : takeDue(frames)) entry.work().run();
    }

    private static synchronized List<Entry> takeDue(int frames) {
        now += frames;
        final List<Entry> due = new ArrayList<>();
        for (var entries = ENTRIES.iterator(); entries.hasNext(); ) {
            final Entry entry = entries.next();
            if (entry.frame() > now) continue;
            due.add(entry);
            entries.remove();
        }
        return due;
    }
}
