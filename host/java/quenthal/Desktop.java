package quenthal;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.function.IntConsumer;

/** What a phone's system offers an app: the browser, sharing, toasts and a sheet with buttons. */
final class Desktop {
    /** The answer of a sheet that went away without a tap. */
    static final int DISMISSED = -1;

    /** Under the driver and in tests, links and shared texts are only remembered. */
    private static final boolean UNATTENDED = Boolean.getBoolean("quenthal.unattended");

    private static String handedOver = "";
    private static IntConsumer sheetListener;

    private Desktop() {}

    /** For a program that has the game linked in and has started Java itself. */
    static boolean useNativesOfProgram() {
        System.loadLibrary("program");
        return true;
    }

    static void openLink(String address) {
        // Anything else could make the desktop open a local file or start a program.
        if (!address.startsWith("https://") && !address.startsWith("http://")) return;
        handedOver = address;
        if (UNATTENDED) return;
        try {
            new ProcessBuilder("xdg-open", address).inheritIO().start().onExit().thenAccept(opener -> {
                if (opener.exitValue() != 0) offerLinkInstead(address);
            });
        } catch (IOException error) {
            offerLinkInstead(address);
        }
    }

    private static void offerLinkInstead(String address) {
        FrameQueue.post(() -> {
            nativeSetClipboard(address);
            nativeShowToast("無法開啟瀏覽器，網址已複製到剪貼簿。");
        });
    }

    static boolean share(String text) {
        handedOver = text;
        if (!UNATTENDED && !nativeSetClipboard(text)) return false;
        nativeShowToast("已複製到剪貼簿。");
        return true;
    }

    /** The last link or shared text. */
    static String getHandedOver() {
        return handedOver;
    }

    /** Covers the game with a sheet. The listener gets the index of the tapped button, or DISMISSED. */
    static void showSheet(String title, String message, String[] buttons, IntConsumer listener) {
        sheetListener = listener;
        nativeShowSheet(title, message, String.join("\n", buttons));
    }

    /** Takes the sheet away without an answer. */
    static void closeSheet() {
        sheetListener = null;
        nativeCloseSheet();
    }

    static void onSheetAnswer(int button) {
        final IntConsumer listener = sheetListener;
        sheetListener = null;
        if (listener != null) listener.accept(button);
    }

    /** An interruption never leaves half a file. */
    static void writeFile(Path file, String text) throws IOException {
        Files.createDirectories(file.getParent());
        final Path draft = file.resolveSibling(file.getFileName() + ".part");
        Files.move(Files.writeString(draft, text), file, StandardCopyOption.ATOMIC_MOVE);
    }

    static native void nativeShowToast(String text);

    /** Empty when the file has no such text. */
    static native String nativeReadSetting(String file, String section, String key);

    private static native boolean nativeSetClipboard(String text);

    private static native void nativeShowSheet(String title, String message, String buttonLines);

    private static native void nativeCloseSheet();
}
