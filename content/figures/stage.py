"""A brush for whole scenes: sky, distance, mist, water and lantern light."""

import random

import numpy as np

from figures.brush import Brush, dithered, noise, shifted
from figures.colours import CREAM, WHITE
from kit.palette import mix

WIDTH, HEIGHT = 568, 320
#: What a 4:3 screen shows.
TALL_HEIGHT = 428
LAMPLIGHT = (255, 176, 84)


class Stage(Brush):
    """Paint back to front in daylight colours; `nightfall` then dims all that does not shine and adds the lamps."""

    def __init__(self, seed, width=WIDTH, height=HEIGHT):
        super().__init__(width, height)
        self._chance = random.Random(seed)
        self._lamps = []
        self.y, self.x = np.mgrid[:height, :width].astype(np.float32)

    def between(self, low, high):
        return low + (high - low) * self._chance.random()

    def pick(self, *choices):
        return choices[int(self.between(0, len(choices)))]

    def scatter(self, count, left, top, right, bottom):
        """Random points in a rectangle, the farthest (highest) first."""
        return sorted(((self.between(left, right), self.between(top, bottom)) for _ in range(count)),
                      key=lambda point: point[1])

    def _noise(self, cell_width, cell_height):
        return noise(self.width, self.height, cell_width, cell_height, int(self.between(0, 9999)))

    def _tint(self, colour, share):
        self.rgb += (np.float32(colour) - self.rgb) * share[..., None]

    def sky(self, colours, horizon, stars=90):
        level = dithered(np.clip(self.y / horizon + (self._noise(160, 14) - 0.5) * 0.08, 0, 1), 22)
        stops = np.linspace(0, 1, len(colours))
        self.rgb[:] = np.dstack([np.interp(level, stops, channel) for channel in zip(*colours)])
        self.alpha[:], self.shining[:] = 1, True
        for x, y in self.scatter(stars, 2, 2, self.width - 2, horizon * 0.6):
            x, y, brightness = int(x), int(y), self.between(0.2, 1) * (1 - y / horizon)
            self.rgb[y, x] = mix(self.rgb[y, x], WHITE, brightness)
            if brightness > 0.7:
                self.rgb[[y - 1, y + 1, y, y], [x, x, x - 1, x + 1]] += 60

    def moon(self, x, y, radius, colour=CREAM):
        halo = np.clip(1 - np.hypot(self.x - x, self.y - y) / (radius * 2.8), 0, 1)
        self._tint(colour, dithered(halo**2, 14) * 0.8)
        disc = self.oval(colour, x, y, radius, shine=True)
        self.rgb[disc & (self._noise(radius * 0.6, radius * 0.5) < 0.43)] *= (0.95, 0.92, 0.93)

    def clouds(self, y, spread, colour, lit):
        """Streaks of cloud around a height, lit from below."""
        cloud = self._noise(110, 13) - np.abs(self.y - y) / spread * 0.2 > 0.52
        self._tint(colour, cloud * 0.7)
        self._tint(lit, (cloud & ~shifted(cloud, 1, -2)) * 0.7)

    def ridge(self, y, rise, colour, fog, span=110, wooded=False):
        """A far range of hills that fades into fog at its foot."""
        crest = y - rise * (self._noise(span, 999)[0] - 0.25) * 2
        if wooded:
            crest = crest - np.abs(self.x[0] % 6 - 3) * 3.5 * self._noise(5, 999)[0]
        land = self.y >= crest
        foot = dithered(np.clip((self.y - y + rise * 0.6) / (rise + 26), 0, 1), 7)
        self.rgb[land], self.alpha[land], self.shining[land] = colour, 1, True
        self.rgb[land & (self._noise(13, 22) > 0.56)] *= 0.93
        self._tint(fog, land * foot * 0.8 + (land & ~shifted(land, 1, 1)) * 0.25)

    def mist(self, y, spread, colour, strength=0.6):
        density = np.clip((self._noise(120, 16) * 1.9 - 0.25) - np.abs(self.y - y) / spread, 0, 1)
        self._tint(colour, dithered(density, 6) * strength)

    def steam(self, x, y, width, rise, colour=WHITE, strength=0.5):
        """A plume that widens and thins as it climbs from (x, y)."""
        up = (y - self.y) / rise
        off_centre = np.abs(self.x - x - np.sin(up * 7) * width * 0.35 - up * width) / (width * (0.5 + np.abs(up)))
        density = np.clip(self._noise(16, 12) * 1.7 - off_centre, 0, 1) * np.clip(up * 9, 0, 1) * np.clip(1 - up, 0, 1)
        self._tint(colour, dithered(density, 6) * strength)

    def mirror(self, water, shore, colour):
        """Fills the mask with a rippled reflection of what stands above the height `shore`."""
        rows = np.clip(shore - (self.y - shore) * 1.5, 0, self.height - 1).astype(int)
        columns = np.clip(self.x + (self._noise(40, 2) - 0.5) * 16, 0, self.width - 1).astype(int)
        self.rgb[water] = (self.rgb[rows, columns] * 0.55 + np.float32(colour) * 0.45)[water]
        self.rgb[water & (self._noise(22, 2) > 0.73)] += 30
        self.shining[water] = True

    def lamp(self, x, y, reach, colour=LAMPLIGHT, power=1):
        """A light that takes effect at the next `nightfall`."""
        self._lamps.append((*self.to_pixels((x, y)), reach * self.scale, np.float32(colour) / 255, power))

    def nightfall(self, ambient):
        """Lights everything painted since the last nightfall; `ambient` scales red, green and blue."""
        pools = {}
        for x, y, reach, colour, power in self._lamps:
            window = np.s_[max(0, int(y - reach)):max(0, int(y + reach)), max(0, int(x - reach)):max(0, int(x + reach))]
            pool = pools.setdefault(tuple(colour), np.zeros_like(self.x))
            pool[window] += np.clip(1 - np.hypot(self.x[window] - x, self.y[window] - y) / reach, 0, 1)**2 * power
        light = np.zeros_like(self.rgb)
        for colour, pool in pools.items():
            light += dithered(np.minimum(pool, 1.1), 12)[..., None] * np.float32(colour)
        lit = self.rgb * (np.float32(ambient) + light * 0.8)
        self.rgb = np.minimum(np.where(self.shining[..., None], self.rgb, lit) + light * 52, 255)
        self.shining[:], self._lamps = True, []

    def vignette(self):
        distance = np.hypot(self.x / self.width - 0.5, self.y / self.height - 0.5)
        self._tint((18, 12, 36), dithered(np.clip(distance - 0.42, 0, 1) * 1.5, 14))
