Mirror: paints under the pointer and again mirrored across the column of the pixel pressed first.
dot x2,y2
dot 2*x1-x2,y2
<pre>. ' . .'.   '   .'. . ' .</pre>
