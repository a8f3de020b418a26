package quenthal;

import java.util.Locale;

/** A rewarded advert that is only a countdown. Every showing ends with FAILED or CLOSED. */
final class SandboxAdvert {
    private static final int REWARDED_VIDEO = 2;
    private static final int FAILED = 1000;
    private static final int STARTED = 1002;
    private static final int CLOSED = 1003;
    private static final int REWARDED = 1004;
    private static final int SECONDS = 5;
    private static final int FRAMES_PER_SECOND = 60;

    /** The ways in which a showing goes, with the codes that the game then hears. */
    private enum Outcome {
        WATCH(STARTED, REWARDED, CLOSED),
        SKIP(STARTED, CLOSED),
        BREAK(STARTED, FAILED),
        FAIL(FAILED);

        final int[] codes;

        Outcome(int... codes) {
            this.codes = codes;
        }
    }

    private static Outcome nextOutcome;

    /** Identifies the showing under way, so that the countdown of a skipped one dies. Null between showings. */
    private Object showing;

    /** Plays the next advert at once and without the sheet. False for a name that is no outcome. */
    static boolean setNextOutcome(String name) {
        try {
            nextOutcome = Outcome.valueOf(name.toUpperCase(Locale.ROOT));
            return true;
        } catch (IllegalArgumentException unknown) {
            return false;
        }
    }

    boolean isReady(int kind) {
        return kind == REWARDED_VIDEO && showing == null;
    }

    void show(int kind) {
        final Outcome chosen = isReady(kind) ? nextOutcome : Outcome.FAIL;
        nextOutcome = null;
        if (chosen != null) {
            for (int code : chosen.codes) GameNativeHelper.report(code);
            return;
        }
        showing = new Object();
        GameNativeHelper.report(STARTED);
        countDown(showing, SECONDS);
    }

    private void countDown(Object thisShowing, int secondsLeft) {
        if (showing != thisShowing) return;
        if (secondsLeft == 0) {
            Desktop.closeSheet();
            GameNativeHelper.report(REWARDED);
            close();
            return;
        }
        Desktop.showSheet("沙盒廣告", "再看 " + secondsLeft + " 秒即可領取獎勵。", new String[] {"略過"}, button -> close());
        FrameQueue.post(FRAMES_PER_SECOND, () -> countDown(thisShowing, secondsLeft - 1));
    }

    private void close() {
        showing = null;
        GameNativeHelper.report(CLOSED);
    }
}
