package quenthal;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.UUID;

/** Stands in for the phone's activity: loads the library, runs its frames and serves its calls. */
public final class QuenthalActivity {
    private static final int CLOSED = -1;
    /** The game's name, as a phone shows it under the icon; the window bears it. */
    private static final String LABEL = "霧谷妖町";
    private static final int LINK_CHECK_FRAMES = 30;

    private static Path folder;
    private static SandboxStore store;

    private QuenthalActivity() {}

    /** Arguments: the library, the settings file, the folder that holds "data", and the home. */
    public static void main(String[] arguments) {
        System.load(arguments[0]);
        final String settings = arguments[1];
        final Path home = Path.of(arguments[3]);
        final String failure = nativeLaunch(settings, arguments[2], home.resolve("game").toString(), LABEL);
        if (failure != null) {
            System.err.println(failure);
            System.exit(1);
        }
        onCreate(settings, home.toString());
        checkForLink();
        for (int steps = 0; steps != CLOSED; steps = nativeRunFrame()) FrameQueue.advance(steps);
        nativeShutDown();
    }

    static void onCreate(String settings, String home) {
        folder = Path.of(home, "host");
        store = new SandboxStore(folder.resolve("orders"), Desktop.nativeReadSetting(settings, "store", "receiptKey"));
    }

    /** run.sh leaves the code of a rescue link in a file, also while the game is running. */
    private static void checkForLink() {
        final Path link = folder.resolve("rescue-link");
        try {
            if (Files.exists(link)) {
                final String code = new String(Files.readAllBytes(link), StandardCharsets.UTF_8);
                Files.delete(link);
                onRescueLink(code.strip());
            }
        } catch (IOException error) {
            System.err.println("Cannot take the rescue link: " + error);
        }
        FrameQueue.post(LINK_CHECK_FRAMES, QuenthalActivity::checkForLink);
    }

    static void onRescueLink(String code) {
        FrameQueue.post(() -> nativeSetRescueCode(code));
    }

    public static void openURL(String address) {
        Desktop.openLink(address);
    }

    public static boolean openLINE(String text) {
        return Desktop.share(text);
    }

    public static boolean openTwitter(String text) {
        return Desktop.share(text);
    }

    public static boolean openShare(String text) {
        return Desktop.share(text);
    }

    public static void openAppReview() {
        Desktop.nativeShowToast("喜歡這個遊戲的話，請到商店留下評價。");
    }

    /** Made at the first call and kept with the home. */
    public static String getDeviceToken() throws IOException {
        final Path file = folder.resolve("device-token");
        if (!Files.exists(file)) Desktop.writeFile(file, UUID.randomUUID().toString());
        return Files.readString(file);
    }

    public static void startPurchase(String productCode) {
        store.startPurchase(productCode);
    }

    public static boolean restorePurchase() throws IOException {
        return store.deliverAgain();
    }

    static native void nativeSetRescueCode(String code);

    static native void nativeFinishPurchaseSuccess(String receipt, String signature);

    static native void nativeFinishPurchaseFailed(int code);

    /** Null, or why the game cannot start. */
    private static native String nativeLaunch(String settings, String bundle, String writable, String label);

    /** The number of steps that the game took, or CLOSED. */
    private static native int nativeRunFrame();

    private static native void nativeShutDown();
}
