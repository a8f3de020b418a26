package quenthal;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.security.GeneralSecurityException;
import java.util.Arrays;
import java.util.HexFormat;
import java.util.Locale;
import java.util.UUID;
import javax.crypto.Mac;
import javax.crypto.SecretKey;

/** A store that takes no money. A paid order is kept in a file until the game has been handed its receipt. */
final class SandboxStore {
    private static final int BILLING_DISABLED = 400;
    private static final int CANCELLED = 401;
    private static final int FAILED = 402;
    private static final String ORDER_SUFFIX = ".json";
    private static final String ALGORITHM = "HmacSHA256";

    /** Those with a caption come first: they are the buttons of the sheet. */
    private enum Outcome {
        BUY("付款"),
        CANCEL("放棄"),
        FAIL("模擬失敗"),
        /** Paid, but reported as failed; delivered at the next restore. */
        INTERRUPT("模擬中斷"),
        /** Delivered, and once more at the next restore. */
        TWICE(null),
        DISABLED(null);

        final String caption;

        Outcome(String caption) {
            this.caption = caption;
        }
    }

    private record ReceiptKey(String text) implements SecretKey {
        @Override
        public String getAlgorithm() {
            return ALGORITHM;
        }

        @Override
        public String getFormat() {
            return "RAW";
        }

        @Override
        public byte[] getEncoded() {
            return text.getBytes(StandardCharsets.UTF_8);
        }
    }

    private static Outcome nextOutcome;

    private final Path orders;
    private final String receiptKey;

    SandboxStore(Path orders, String receiptKey) {
        this.orders = orders;
        this.receiptKey = receiptKey;
    }

    /** Settles the next purchase without the sheet. False for a name that is no outcome. */
    static boolean setNextOutcome(String name) {
        try {
            nextOutcome = Outcome.valueOf(name.toUpperCase(Locale.ROOT));
            return true;
        } catch (IllegalArgumentException unknown) {
            return false;
        }
    }

    void startPurchase(String product) {
        final Outcome chosen = nextOutcome;
        nextOutcome = null;
        if (chosen != null) {
            FrameQueue.post(() -> settle(product, chosen));
            return;
        }
        final String[] captions =
                Arrays.stream(Outcome.values()).map(each -> each.caption).filter(c -> c != null).toArray(String[]::new);
        Desktop.showSheet("沙盒商店", product + "\n這是模擬交易，不會收取任何費用。", captions, button -> {
            final Outcome outcome = button == Desktop.DISMISSED ? Outcome.CANCEL : Outcome.values()[button];
            FrameQueue.post(() -> settle(product, outcome));
        });
    }

    /** Delivers one order that is still kept; false when there is none. */
    boolean deliverAgain() throws IOException {
        if (!Files.isDirectory(orders)) return false;
        try (var files = Files.list(orders)) {
            final Path order = files.filter(file -> file.toString().endsWith(ORDER_SUFFIX)).findFirst().orElse(null);
            if (order != null) FrameQueue.post(() -> deliver(order, true));
            return order != null;
        }
    }

    private void settle(String product, Outcome outcome) {
        try {
            switch (outcome) {
                case BUY, TWICE -> deliver(pay(product), outcome == Outcome.BUY);
                case CANCEL -> QuenthalActivity.nativeFinishPurchaseFailed(CANCELLED);
                case FAIL -> QuenthalActivity.nativeFinishPurchaseFailed(FAILED);
                case DISABLED -> QuenthalActivity.nativeFinishPurchaseFailed(BILLING_DISABLED);
                case INTERRUPT -> {
                    pay(product);
                    QuenthalActivity.nativeFinishPurchaseFailed(FAILED);
                }
            }
        } catch (IOException error) {
            fail(error);
        }
    }

    private Path pay(String product) throws IOException {
        final String orderId = UUID.randomUUID().toString();
        final Path order = orders.resolve(orderId + ORDER_SUFFIX);
        Desktop.writeFile(order, "{\"orderId\":" + quote(orderId) + ",\"productId\":" + quote(product) + "}");
        return order;
    }

    private void deliver(Path order, boolean consume) {
        try {
            final String receipt = Files.readString(order);
            QuenthalActivity.nativeFinishPurchaseSuccess(receipt, sign(receipt));
            if (consume) order.toFile().delete();
        } catch (IOException | GeneralSecurityException error) {
            fail(error);
        }
    }

    private static void fail(Exception error) {
        System.err.println("The sandbox store failed: " + error);
        QuenthalActivity.nativeFinishPurchaseFailed(FAILED);
    }

    private String sign(String receipt) throws GeneralSecurityException {
        if (receiptKey.isEmpty()) throw new GeneralSecurityException("the setting store.receiptKey is missing");
        final Mac mac = Mac.getInstance(ALGORITHM);
        mac.init(new ReceiptKey(receiptKey));
        return HexFormat.of().formatHex(mac.doFinal(receipt.getBytes(StandardCharsets.UTF_8)));
    }

    private static String quote(String text) {
        final StringBuilder json = new StringBuilder("\"");
        for (char unit : text.toCharArray()) {
            if (unit < ' ' || unit == '"' || unit == '\\') {
                json.append("\\u").append(HexFormat.of().toHexDigits(unit));
            } else {
                json.append(unit);
            }
        }
        return json.append('"').toString();
    }
}
